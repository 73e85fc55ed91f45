#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/Problem.h"

namespace hexfront {

class Object;

namespace detail {
class FieldsBase;
}

/// The state of one pass that reads values into records or components.
struct Reader {
    enum class Mode {
        /// For our own content: an unknown member, a null or a list of the wrong length is a mistake.
        Strict,
        /// For saves and server files, which another version may have written: those three are passed over.
        Lenient,
    };

    /// Notes what is wrong with `value`, under the name of the field that is being read.
    void Fail(const Value& value, std::string_view reason);
    /// Notes what is wrong with the field of that name of the map `fields`: at its place when it is written.
    void FailField(const Value& fields, std::string_view name, std::string_view reason);

    bool IsStrict() const { return mode == Mode::Strict; }

    Mode mode = Mode::Strict;
    Problems problems;
    std::string_view field;

    /// While a template is built: its root, and the object whose fields are being read.
    Object* root = nullptr;
    Object* object = nullptr;
    /// The checks of one record's list of fields (`Fields::Checks`), put off until every field of the tree is
    /// read, and where they were asked.
    struct LaterCheck {
        const detail::FieldsBase* list;
        const Value* fields;
        const void* record;
        Object* object;
        std::string_view field;
    };
    /// While a template is built: the checks put off, since a check may look at the fields of other
    /// components. The values read, and the names of their fields, must stay until they run.
    std::vector<LaterCheck>* laterChecks = nullptr;
};

}  // namespace hexfront
