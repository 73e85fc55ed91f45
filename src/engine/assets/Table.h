#pragma once

#include <string>
#include <vector>

#include "engine/assets/Assets.h"

namespace hexfront {

/// A read-only list of records. Stored as "NAME.table": `{"sheets": [{"name": "", "list": [rows]}]}`.
template <class Row>
class Table : public Asset {
public:
    using Param = Row;

    struct Sheet {
        static void Describe(Fields<Sheet>& fields) {
            fields.Add("name", &Sheet::name).Add("list", &Sheet::list);
        }

        std::string name;
        std::vector<Row> list;
    };

    /// A table without a sheet is damaged.
    static std::shared_ptr<const Table> Load(Package& package, std::string_view name) {
        std::optional<Contents> contents =
            ReadRecord<Contents>(package, std::string(name) + ".table", kMostJsonEntryBytes);
        if (!contents || contents->sheets.empty()) return nullptr;
        return std::make_shared<Table>(std::string(name), std::move(contents->sheets));
    }

    Table(std::string name, std::vector<Sheet> allSheets)
        : Asset(std::move(name)), sheets(std::move(allSheets)) {}

    /// The rows of the first sheet, the only one that is ever read.
    const std::vector<Row>& Rows() const { return sheets.front().list; }
    int Count() const { return static_cast<int>(Rows().size()); }

    /// Null when the index is outside the table.
    const Row* At(int index) const {
        return index >= 0 && index < Count() ? &Rows()[static_cast<std::size_t>(index)] : nullptr;
    }

    std::vector<Sheet> sheets;

private:
    struct Contents {
        static void Describe(Fields<Contents>& fields) { fields.Add("sheets", &Contents::sheets); }

        std::vector<Sheet> sheets;
    };
};

}  // namespace hexfront
