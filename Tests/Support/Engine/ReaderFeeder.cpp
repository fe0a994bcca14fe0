#include "Tests/Support/Engine/ReaderFeeder.h"

#include "Engine/Base/Ref.h"
#include "Engine/Files/PropertyList.h"
#include "Engine/Files/ZipReader.h"
#include "Engine/Graphics/Pictures.h"
#include "Engine/Graphics/Skeleton.h"
#include "Engine/Text/BitmapFont.h"

#include <cstdlib>

namespace obrin {

namespace {

constexpr const char* pageFile = "page.png";
constexpr const char* skeletonAtlasFile = "figure.atlas";

ValueMap frame(int x, int y, int width, int height)
{
    return {{"x", x}, {"y", y}, {"width", width}, {"height", height}};
}

bool feedAtlas(const std::string& path)
{
    // As a title's atlas is loaded: its list, and the frames cut from the page that it names.
    Pictures* pictures = Pictures::getInstance();
    const bool loaded = pictures->loadAtlas(path, pageFile);
    pictures->releaseAtlas(path);
    return loaded;
}

bool feedZip(const std::string& path)
{
    // As a download is unpacked: every entry in turn, until one cannot be read.
    const std::unique_ptr<ZipReader> archive = ZipReader::open(path);
    if (!archive)
        return false;
    for (std::size_t index = 0; index < archive->names().size(); ++index) {
        if (!archive->read(index))
            return false;
    }
    return true;
}

bool feedPicture(std::string_view bytes, std::string_view name)
{
    // Measured and decoded as every picture is, but refused beyond a small size, so that each takes no time.
    constexpr int longest = 256;
    const auto measured = Image::measure(bytes, name, longest);
    const Image decoded = Image::decode(bytes, name, longest);
    if (decoded.empty())
        return false;
    // Pixels of another size than the one measured are the fault that lets a picture take all memory.
    if (decoded.size() != measured)
        std::abort();
    return true;
}

} // namespace

ReaderFeeder::ReaderFeeder(const TemporaryFolder& folder) : folder_(folder)
{
    Image page({64, 64}, {255, 0, 0, 255});
    folder.write(pageFile, page.encodePng());
    const ValueMap atlas{{"page", pageFile},
                         {"frames", ValueMap{{"body.png", frame(0, 0, 32, 64)}, {"arm.png", frame(32, 0, 32, 16)}}}};
    folder.write(skeletonAtlasFile, propertyList::serialize(atlas));
}

bool ReaderFeeder::feed(FedReader reader, std::string_view bytes, std::string_view name)
{
    bool read = false;
    switch (reader) {
    case FedReader::PropertyList:
        read = !propertyList::parse(bytes, name).isNull();
        break;
    case FedReader::Atlas:
        read = feedAtlas(folder_.write(name, bytes));
        break;
    case FedReader::BitmapFont:
        read = BitmapFont::load(folder_.write(name, bytes)) != nullptr;
        break;
    case FedReader::Skeleton:
        read = Skeleton::create(folder_.write(name, bytes), skeletonAtlasFile) != nullptr;
        break;
    case FedReader::Zip:
        read = feedZip(folder_.write(name, bytes));
        break;
    case FedReader::Picture:
        read = feedPicture(bytes, name);
        break;
    }
    drainFramePool();
    return read;
}

} // namespace obrin
