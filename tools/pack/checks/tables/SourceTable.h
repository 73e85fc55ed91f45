#pragma once

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "pack/Yaml.h"

namespace hexfront::pack {

template <class T, class Choice>
bool IsOneOf(const T& value, std::initializer_list<Choice> choices) {
    return std::ranges::find(choices, value) != choices.end();
}

template <class Range, class T>
bool Contains(const Range& range, const T& value) {
    return std::ranges::find(range, value) != std::ranges::end(range);
}

/// A row that remembers where it was written, and reports what is wrong with it there.
template <class Row>
class SourceRow : public Row {
public:
    SourceRow(Row row, int index, const Value& source, Problems& problems)
        : Row(std::move(row)), m_index(index), m_source(&source), m_problems(&problems) {}

    int Position() const { return m_index; }

    /// The field's line, or the row's when the field is left out.
    const Origin& OriginOf(std::string_view field) const {
        const Value* written = m_source->Find(field);
        return (written != nullptr ? written : m_source)->origin;
    }

    /// Notes a problem with the field unless `holds`, which it hands back.
    template <class... Args>
    bool Require(bool holds, std::string_view field, fmt::format_string<Args...> reason,
                 Args&&... args) const {
        if (!holds) {
            m_problems->push_back(
                {OriginOf(field),
                 fmt::format("{}: {}", field, fmt::format(reason, std::forward<Args>(args)...))});
        }
        return holds;
    }

    bool RequireRange(int value, std::string_view field, int least, int most) const {
        return Require(value >= least && value <= most, field, "{} is not from {} to {}", value, least, most);
    }

    template <class Number>
    bool RequirePositive(Number value, std::string_view field) const {
        return Require(value > 0, field, "must be above 0");
    }

private:
    int m_index;
    const Value* m_source;
    Problems* m_problems;
};

/// The rows of one table's source. The source and the list of problems must outlive it.
template <class Row>
class SourceTable {
public:
    /// A row that does not fit its layout is a problem, and is left out.
    SourceTable(const Value& source, Problems& problems) : m_source(&source), m_problems(&problems) {
        const auto* list = source.As<Value::List>();
        if (!Require(list != nullptr, "expected a list of rows")) return;
        for (const Value& written : *list) {
            if (std::optional<Row> row = ReadStrictly<Row>(written, problems)) {
                m_rows.emplace_back(std::move(*row), Count(), written, problems);
            }
        }
    }

    auto begin() const { return m_rows.begin(); }
    auto end() const { return m_rows.end(); }
    int Count() const { return static_cast<int>(m_rows.size()); }

    /// Null when the index is outside the table.
    const SourceRow<Row>* At(int index) const {
        return index >= 0 && index < Count() ? &m_rows[static_cast<std::size_t>(index)] : nullptr;
    }

    /// Notes a problem with the table as a whole unless `holds`, which it hands back.
    template <class... Args>
    bool Require(bool holds, fmt::format_string<Args...> reason, Args&&... args) const {
        if (!holds)
            m_problems->push_back({m_source->origin, fmt::format(reason, std::forward<Args>(args)...)});
        return holds;
    }

private:
    const Value* m_source;
    Problems* m_problems;
    std::vector<SourceRow<Row>> m_rows;
};

}  // namespace hexfront::pack
