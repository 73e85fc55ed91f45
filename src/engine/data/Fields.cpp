/*
 * Reads a map into a record by matching each key to a field, then, in a strict read, looks at the
 * record as a whole. Whole-record checks run at once, or are queued in `laterChecks` for
 * `RunLater` when the reader has such a list.
 */
#include "engine/data/Fields.h"

#include <utility>

namespace hexfront::detail {

FieldsBase::FieldsBase() = default;
FieldsBase::FieldsBase(FieldsBase&&) noexcept = default;
FieldsBase::~FieldsBase() = default;

void FieldsBase::ReadRecord(const Value& value, void* record, Reader& reader) const {
    const auto* map = value.As<Value::Map>();
    if (map == nullptr) return reader.Fail(value, "expected a map of fields");
    for (const auto& [key, element] : *map) {
        // `Fail` puts this name before its reason. The outer name is put back below, because a
        // nested record is read with the same reader.
        const std::string_view outer = std::exchange(reader.field, key);
        if (const FieldBase* field = Find(key)) {
            // If the field's own read noted a problem, the count has grown and the emptiness is
            // not reported on top of it.
            const std::size_t problems = reader.problems.size();
            field->Read(element, record, reader);
            if (reader.IsStrict() && problems == reader.problems.size() && field->IsLeftEmpty(record))
                reader.Fail(element, "points at nothing, and the code uses it");
        } else if (reader.IsStrict()) {
            reader.Fail(element, "unknown field");
        }
        reader.field = outer;
    }
    if (reader.IsStrict()) CheckRecord(value, record, reader);
}

void FieldsBase::CheckRecord(const Value& value, const void* record, Reader& reader) const {
    for (const auto& field : m_fields) {
        // Only fields that were not written are reported here; `ReadRecord` has already dealt with
        // the written ones.
        if (field->IsLeftEmpty(record) && value.Find(field->name) == nullptr)
            reader.FailField(value, field->name, "is not written, and the code uses it");
    }
    if (m_checks.empty()) return;
    if (reader.laterChecks == nullptr) {
        for (const RecordCheck& check : m_checks) check(value, record, reader);
        return;
    }
    // Only addresses are kept, so the value and the record must neither move nor die before
    // `RunLater`.
    reader.laterChecks->push_back({this, &value, record, reader.object, reader.field});
}

void FieldsBase::RunLater(std::span<const Reader::LaterCheck> checks, Reader& reader) {
    for (const Reader::LaterCheck& later : checks) {
        // Restores where the check was asked, so that its problems carry the right field name.
        reader.object = later.object;
        reader.field = later.field;
        for (const RecordCheck& check : later.list->m_checks) check(*later.fields, later.record, reader);
    }
    reader.field = {};
}

// The first match wins if two fields share a name.
const FieldBase* FieldsBase::Find(std::string_view name) const {
    for (const auto& field : m_fields) {
        if (field->name == name) return field.get();
    }
    return nullptr;
}

}  // namespace hexfront::detail
