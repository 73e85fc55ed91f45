/*
 * Reads an archive entry whole into a string that the asset then owns.
 */
#pragma once

#include "engine/assets/Package.h"

namespace hexfront {

/// A text, stored under exactly its name.
class TextAsset : public Asset {
public:
    static std::shared_ptr<const TextAsset> Load(Package& package, std::string_view name) {
        std::optional<std::string> text = package.GetArchive()->Read(std::string(name));
        // Only a failed read gives null. A text that was read but is empty still makes an asset.
        return text ? std::make_shared<TextAsset>(std::string(name), std::move(*text)) : nullptr;
    }

    TextAsset(std::string name, std::string text) : Asset(std::move(name)), m_text(std::move(text)) {}

    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
};

}  // namespace hexfront
