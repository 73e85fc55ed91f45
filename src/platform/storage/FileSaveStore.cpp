#include "platform/storage/FileSaveStore.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/data/Json.h"

namespace hexfront::platform {
namespace {

std::string PreviousOf(const std::string& file) {
    return file + ".previous";
}

/// None unless the bytes are a JSON object that holds only texts, and no more than a store ever writes.
std::optional<Value> ParseTexts(const std::optional<std::string>& bytes) {
    const bool isWithin = bytes && bytes->size() <= FileSaveStore::kLargestFile;
    std::optional<Value> value = isWithin ? ParseJson(*bytes) : std::nullopt;
    const Value::Map* members = value ? value->As<Value::Map>() : nullptr;
    const auto isText = [](const Value::Member& member) { return member.value.As<std::string>() != nullptr; };
    if (members == nullptr || !std::ranges::all_of(*members, isText)) return std::nullopt;
    return value;
}

}  // namespace

bool FileSaveStore::Exists(const std::string& file) {
    return !m_disk.IsMissing(m_folder / file) || !m_disk.IsMissing(m_folder / PreviousOf(file));
}

SaveStore::Loaded FileSaveStore::Load(const std::string& file, const std::string& key) {
    // A file that has vanished from beside its previous copy is a lost save, not a new player.
    return Exists(file) ? ReadText(file, key) : Loaded{Status::Missing};
}

SaveStore::Loaded FileSaveStore::LoadPrevious(const std::string& file, const std::string& key) {
    const std::string previous = PreviousOf(file);
    return m_disk.IsMissing(m_folder / previous) ? Loaded{Status::Missing} : ReadText(previous, key);
}

SaveStore::Written FileSaveStore::Save(const std::string& file, const std::string& key,
                                       const std::string& text) {
    const bool hasOld = !m_disk.IsMissing(m_folder / file);
    const std::optional<std::string> old = hasOld ? ReadFile(file) : std::nullopt;
    if (hasOld && !old) return Written::Failed;
    const std::optional<Value> oldTexts = ParseTexts(old);

    Value texts = oldTexts.value_or(Value{});
    texts.Set(key, text);
    const std::string bytes = WriteJson(texts);
    // A file that could not be read back would be worse than the one that it replaces.
    if (bytes.size() > kLargestFile) return Written::TooLarge;

    if (hasOld && !(oldTexts ? Replace(PreviousOf(file), *old) : SetAside(file))) return Written::Failed;
    return Replace(file, bytes) ? Written::Stored : Written::Failed;
}

bool FileSaveStore::RestorePrevious(const std::string& file) {
    const std::optional<std::string> previous = ReadFile(PreviousOf(file));
    if (!ParseTexts(previous)) return false;
    if (!m_disk.IsMissing(m_folder / file) && !SetAside(file)) return false;
    return Replace(file, *previous);
}

std::optional<std::string> FileSaveStore::ReadFile(const std::string& name) {
    return m_disk.Read(m_folder / name, kLargestFile);
}

SaveStore::Loaded FileSaveStore::ReadText(const std::string& name, const std::string& key) {
    const std::optional<Value> texts = ParseTexts(ReadFile(name));
    if (!texts) return {Status::Unreadable};
    const Value* text = texts->Find(key);
    return text != nullptr ? Loaded{Status::Found, *text->As<std::string>()} : Loaded{Status::Missing};
}

bool FileSaveStore::SetAside(const std::string& file) {
    // A failing disk may never admit that a name is free.
    constexpr int kMostCopies = 1000;
    for (int number = 1; number <= kMostCopies; ++number) {
        const std::filesystem::path aside = m_folder / fmt::format("{}.unreadable-{}", file, number);
        // Moved whole, as it may be far too large to be read.
        if (m_disk.IsMissing(aside)) return m_disk.Rename(m_folder / file, aside) && m_disk.Sync(m_folder);
    }
    return false;
}

bool FileSaveStore::Replace(const std::string& name, std::string_view bytes) {
    const std::filesystem::path temporary = m_folder / (name + ".tmp");
    return m_disk.Write(temporary, bytes) && m_disk.Sync(temporary) &&
           m_disk.Rename(temporary, m_folder / name) && m_disk.Sync(m_folder);
}

}  // namespace hexfront::platform
