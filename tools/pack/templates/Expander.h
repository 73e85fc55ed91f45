#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/data/Problem.h"

namespace hexfront::pack {

/// Writes out a template's shorthands (`template`, `style`, `with`, `repeat` and `$names`), leaving the plain
/// nodes that the engine builds. Every value keeps the origin at which it was written.
class Expander {
public:
    using Named = std::map<std::string, Value>;

    /// `templates` are the sources that a node may nest. They must outlive the expander.
    Expander(const Named& templates, Problems& problems) : m_templates(templates), m_problems(problems) {}

    /// Takes in a styles file: a map of partial nodes, and of values whose names begin with "$".
    void AddStyles(const Value& file);

    Value Expand(const Value& root);

private:
    /// Lays a node over `target`: first its template, then its styles in order, its own keys and its `with`.
    void Apply(const Value& node, Value& target);
    void ApplyNamed(const char* kind, const Named& sources, const Value& name, Value& target);
    void ApplyOverrides(const Value& overrides, Value& target);
    void AppendChildren(const Value& children, Value& target);
    void AppendCopies(Value child, Value::List& siblings);
    Value WithNamedValues(Value value);
    void Fail(const Value& value, std::string reason);

    const Named& m_templates;
    Problems& m_problems;
    Named m_styles;
    /// The nodes that are being applied, outermost first.
    std::vector<const Value*> m_open;
};

}  // namespace hexfront::pack
