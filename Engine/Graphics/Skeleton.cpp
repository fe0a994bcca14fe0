/*
 * Builds a figure from a JSON skeleton and its atlas, and draws it piece by piece. create() first
 * works out where each bone lies, then reads the atlas's frames, and then joins every piece to one
 * bone and one frame by name; an unknown name gives null instead of half a figure. What is left is
 * a list of frames with finished placements, so boundingBox() and draw() need no bones.
 */
#include "Engine/Graphics/Skeleton.h"

#include "Engine/Base/Log.h"
#include "Engine/Files/FileNames.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Graphics/FrameList.h"
#include "Engine/Graphics/Renderer.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace obrin {

namespace {

using Json = nlohmann::json;
using Bones = std::map<std::string, Transform>;

constexpr std::size_t largestFile = 4 << 20;

std::string textOf(const Json& entry, const char* key)
{
    const auto found = entry.find(key);
    return found != entry.end() && found->is_string() ? found->get<std::string>() : "";
}

double numberOf(const Json& entry, const char* key, double absent)
{
    const auto found = entry.find(key);
    return found != entry.end() && found->is_number() ? found->get<double>() : absent;
}

bool hasList(const Json& entry, const char* key)
{
    // The const operator[] must not be used with an absent key, so contains() goes first; it is
    // also false for anything but an object.
    return entry.contains(key) && entry[key].is_array();
}

// Scales, then turns, then moves. A rotation of 90 with scaleX 2 gives 0, -2, 1, 0 before the
// offsets, and an entry without these keys leaves everything in place.
Transform poseOf(const Json& entry)
{
    const double radians = degreesToRadians(numberOf(entry, "rotation", 0));
    const double cosine = std::cos(radians), sine = std::sin(radians);
    const double scaleX = numberOf(entry, "scaleX", 1), scaleY = numberOf(entry, "scaleY", 1);
    return {cosine * scaleX, -sine * scaleX,          sine * scaleY,
            cosine * scaleY, numberOf(entry, "x", 0), numberOf(entry, "y", 0)};
}

// A parent must come before its children, so there can be no cycle.
std::optional<Bones> readBones(const Json& list, std::string_view file)
{
    Bones bones;
    for (const Json& bone : list) {
        const std::string parent = textOf(bone, "parent");
        if (!parent.empty() && !bones.contains(parent)) {
            logWarning("In the skeleton %s, the bone %s is used before it is listed", file, parent);
            return std::nullopt;
        }
        // Listed bones already hold their full placement, so one step up is enough: a bone at x 5
        // under an unturned, unscaled parent at x 10 lies at 15. Of two bones with one name, the
        // first stays.
        bones.emplace(textOf(bone, "name"), parent.empty() ? poseOf(bone) : poseOf(bone).then(bones.at(parent)));
    }
    return bones;
}

std::optional<FramesByName> readAtlas(std::string_view file)
{
    const ValueMap contents = FileSystem::getInstance()->readMap(file);
    // Without a slash rfind() gives npos, and adding one wraps to 0, so the folder is empty.
    const std::string folder(file.substr(0, file.rfind('/') + 1));
    // Beside the atlas, by its name alone: a path could open any file of the machine.
    const std::string pageName = contents["page"].asString();
    const bool liesBeside = !pageName.empty() && isPlainName(pageName);
    auto bytes = liesBeside ? FileSystem::getInstance()->readBytes(folder + pageName) : std::nullopt;
    Texture* page = bytes ? Texture::createWithEncoded(std::move(*bytes), pageName) : nullptr;
    if (!page) {
        logWarning("The skeleton's atlas %s or its page cannot be read", file);
        return std::nullopt;
    }
    return readFrameList(contents, *page, file);
}

} // namespace

Skeleton* Skeleton::create(std::string_view skeletonFile, std::string_view atlasFile)
{
    const std::string text = FileSystem::getInstance()->readBytes(skeletonFile, largestFile).value_or("");
    // With exceptions off, bad text gives a discarded value, for which hasList() is false.
    const Json figure = Json::parse(text, nullptr, false);
    if (!hasList(figure, "bones") || !hasList(figure, "pieces")) {
        logWarning("The skeleton %s is missing, too large or no JSON with bones and pieces", skeletonFile);
        return nullptr;
    }
    const auto bones = readBones(figure["bones"], skeletonFile);
    const auto frames = bones ? readAtlas(atlasFile) : std::nullopt;
    if (!frames)
        return nullptr;

    std::vector<Piece> pieces;
    for (const Json& piece : figure["pieces"]) {
        const auto bone = bones->find(textOf(piece, "bone"));
        const auto frame = frames->find(textOf(piece, "picture"));
        if (bone == bones->end() || frame == frames->end()) {
            logWarning("In the skeleton %s, piece %d names an unknown bone or picture", skeletonFile, pieces.size());
            return nullptr;
        }
        // Moves the picture's middle to the origin, so that the piece turns and scales about it: a
        // frame of 40 by 20 is shifted by (-20, -10).
        const Vec2 center = frame->second->size().center();
        const Transform centered{.tx = -center.x, .ty = -center.y};
        pieces.push_back({frame->second, centered.then(poseOf(piece)).then(bone->second)});
    }
    return make<Skeleton>(std::move(pieces));
}

Skeleton::Skeleton(std::vector<Piece> pieces) : pieces_(std::move(pieces)) {}

Rect Skeleton::boundingBox() const
{
    if (pieces_.empty())
        return Node::boundingBox();

    const auto boxOf = [&](const Piece& piece) {
        return piece.placement.then(toParentTransform()).apply(Rect{{}, piece.frame->size()});
    };
    // Starts from a real piece, as an empty box at the origin could stretch the result.
    Rect box = boxOf(pieces_.front());
    for (const Piece& piece : pieces_)
        box = box.united(boxOf(piece));
    return box;
}

void Skeleton::draw(Renderer& renderer)
{
    for (const auto& [frame, placement] : pieces_) {
        // Ends with each turn of the loop, so one piece's placement does not carry over to the
        // next.
        const Renderer::Space onBone(renderer, placement);
        renderer.drawQuad(frame->shown(), frame->source(), displayedTint(), {frame->texture()});
    }
}

} // namespace obrin
