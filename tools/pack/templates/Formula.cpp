#include "pack/templates/Formula.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include <fmt/core.h>

#include "engine/core/Strings.h"

namespace hexfront::pack {
namespace {

/// What does not parse comes out as not-a-number, which every operator passes on.
class Formula {
public:
    static std::optional<double> Evaluate(std::string_view text, int index) {
        if (text.find('i') == std::string_view::npos) return std::nullopt;
        Formula formula(text, index);
        const double result = formula.Sum();
        return std::isfinite(result) && Trim(formula.m_rest).empty() ? std::optional(result) : std::nullopt;
    }

private:
    static constexpr double kFailed = std::numeric_limits<double>::quiet_NaN();

    Formula(std::string_view text, int index) : m_rest(text), m_index(index) {}

    bool Take(std::string_view symbol) {
        m_rest = Trim(m_rest);
        if (!m_rest.starts_with(symbol)) return false;
        m_rest.remove_prefix(symbol.size());
        return true;
    }

    double Sum() {
        for (double sum = Product();;) {
            if (Take("+")) {
                sum += Product();
            } else if (Take("-")) {
                sum -= Product();
            } else {
                return sum;
            }
        }
    }

    double Product() {
        for (double product = Factor();;) {
            if (Take("*")) {
                product *= Factor();
            } else if (Take("//")) {
                product = std::floor(product / Factor());
            } else if (Take("/")) {
                product /= Factor();
            } else if (Take("%")) {
                product = std::fmod(product, Factor());
            } else {
                return product;
            }
        }
    }

    double Factor() {
        if (Take("i")) return m_index;
        if (Take("-")) return -Factor();
        if (Take("(")) {
            const double inner = Sum();
            return Take(")") ? inner : kFailed;
        }
        double number = kFailed;
        m_rest = {std::from_chars(m_rest.begin(), m_rest.end(), number).ptr, m_rest.end()};
        return number;
    }

    std::string_view m_rest;
    int m_index;
};

bool IsWhole(double number) {
    return number == std::floor(number) && std::abs(number) <= std::numeric_limits<int>::max();
}

/// YAML reads a bare `{i * 40}` as a map of one key without a value.
std::string_view BareFormula(const Value& value) {
    const auto* map = value.As<Value::Map>();
    if (map == nullptr || map->size() != 1 || !map->front().value.IsNull()) return {};
    return map->front().key;
}

void FillInText(std::string& text, int index) {
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        if (close == std::string::npos) return;
        if (const std::optional<double> number =
                Formula::Evaluate(text.substr(open + 1, close - open - 1), index)) {
            // Adding zero turns a negative zero into a plain one.
            text.replace(open, close - open + 1, fmt::format("{}", *number + 0.0));
        }
    }
}

}  // namespace

void FillInIndex(Value& value, int index) {
    if (const std::optional<double> number = Formula::Evaluate(BareFormula(value), index)) {
        Value result = IsWhole(*number) ? Value(static_cast<int>(*number)) : Value(*number);
        result.origin = value.origin;
        value = std::move(result);
    } else if (auto* text = value.As<std::string>()) {
        FillInText(*text, index);
    } else if (auto* list = value.As<Value::List>()) {
        for (Value& element : *list) FillInIndex(element, index);
    } else if (auto* map = value.As<Value::Map>()) {
        for (Value::Member& member : *map) FillInIndex(member.value, index);
    }
}

}  // namespace hexfront::pack
