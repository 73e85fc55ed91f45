#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace hexfront {

/// Where in the content's sources something was written. Packed data no longer knows.
struct Origin {
    std::shared_ptr<const std::string> file;
    int line = 0;
};

/// A tree of plain data: what a JSON or a YAML text says, before it is read into a record.
class Value {
public:
    struct Member;
    using List = std::vector<Value>;
    /// Members keep the order in which they were written.
    using Map = std::vector<Member>;

    Value();
    Value(bool flag);
    Value(int number);
    Value(std::int64_t number);
    Value(double number);
    Value(const char* text);
    Value(std::string text);
    Value(List list);
    Value(Map map);

    bool IsNull() const { return std::holds_alternative<std::monostate>(m_data); }

    /// The value as a `bool`, `std::int64_t`, `double`, `std::string`, `List` or `Map`; null if it is not
    /// one.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&m_data);
    }
    template <class T>
    T* As() {
        return std::get_if<T>(&m_data);
    }

    /// The member of that name; null when there is none, or this is no map.
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);

    /// Replaces or appends a member. Anything but a map becomes an empty one first.
    Value& Set(std::string_view key, Value value);

    Origin origin;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Map> m_data;
};

struct Value::Member {
    std::string key;
    Value value;
};

}  // namespace hexfront
