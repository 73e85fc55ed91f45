/*
 * Ties the keys of a layout text to the members they fill. The keys belong to the format of the
 * texts, so a member can be renamed alone, but a changed key needs changed texts.
 */
#include "framework/layout/UIData.h"

namespace hexfront {

void UINode::Describe(Fields<UINode>& fields) {
    fields.Add("Name", &UINode::Name)
        .Add("ut", &UINode::ut)
        .Add("sz", &UINode::sz)
        .Add("spriteName", &UINode::spriteName)
        .Add("amin", &UINode::amin)
        .Add("amax", &UINode::amax)
        .Add("ap", &UINode::ap)
        .Add("Pivot", &UINode::Pivot)
        .Add("Scale", &UINode::Scale)
        .Add("rt", &UINode::rt)
        .Add("it", &UINode::it)
        .Add("ta", &UINode::ta)
        .Add("i", &UINode::i)
        .Add("fs", &UINode::fs)
        .Add("t", &UINode::t)
        .Add("c", &UINode::c)
        .Add("r", &UINode::r)
        .Add("g", &UINode::g)
        .Add("b", &UINode::b)
        .Add("a", &UINode::a)
        .Add("co", &UINode::co)
        .Add("lgTextAlign", &UINode::lgTextAlign)
        .Add("lg", &UINode::lg);
}

// Nodes refer to Sprites and Fonts by position, so the order of both lists matters.
void UIData::Describe(Fields<UIData>& fields) {
    fields.Add("Sprites", &UIData::Sprites).Add("Fonts", &UIData::Fonts).Add("Node", &UIData::Node);
}

}  // namespace hexfront
