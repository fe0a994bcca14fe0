#pragma once

#include "Engine/Graphics/SpriteFrame.h"

#include <map>

namespace obrin {

class ValueMap;

using FramesByName = std::map<std::string, Handle<SpriteFrame>, std::less<>>;

/// Cuts from the page the frames that an atlas's property list names. A bad list is logged under `fileName`.
std::optional<FramesByName> readFrameList(const ValueMap& contents, Texture& page, std::string_view fileName);

} // namespace obrin
