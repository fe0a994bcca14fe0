/*
 * Checks how stage sprites come by their pictures, and how an anchor sprite takes its picture,
 * place and looks from an entry and a parent view. Both suite names are aliases of one fixture.
 * The tests of loose images set the debug mode and the stage before they call prepareLocalTest,
 * since what it adds to the search paths depends on both. The last test puts extreme numbers into
 * an entry and demands a finite place near the parent.
 */
#include "Classes/Gadgets/AnchorSprite.h"

#include "Classes/Core/DebugManager.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Graphics/Pictures.h"
#include "Tests/Gadgets/TitleExtremes.h"
#include "Tests/Support/Game/ViewTest.h"

namespace obrin {
namespace {

using StageSpriteTest = ViewTest;
using AnchorSpriteTest = ViewTest;

TEST_F(StageSpriteTest, AMissingPictureIsReportedUnlessTheEmptyOneMayStandIn)
{
    EXPECT_EQ(pictureOf(EscapeStageSprite::createWithSpriteFileName("missing.png", true)), "empty.png");
    EXPECT_THAT(warnings(), testing::IsEmpty());

    EXPECT_EQ(EscapeStageSprite::createWithSpriteFileName("missing.png"), nullptr);
    EXPECT_THAT(warnings(), testing::ElementsAre(testing::HasSubstr("[missing.png]")));

    Pictures::getInstance()->setStandIn({});
    EXPECT_EQ(EscapeStageSprite::createWithSpriteFileName("missing.png", true), nullptr);
}

TEST_F(StageSpriteTest, OnlyALocalTestWithLooseImagesSearchesTheArtistsFolders)
{
    FileSystem* files = FileSystem::getInstance();
    // The count is taken before the first call, which must add no folder while the local test mode
    // has its default.
    const std::size_t usual = files->searchPaths().size();
    EscapeStageSprite::prepareLocalTest();
    EXPECT_EQ(files->searchPaths().size(), usual);

    DebugManager::getInstance()->localTestMode = LocalTestMode::LooseImages;
    DebugManager::getInstance()->debugStage = "hut_0";
    writeResource("LocalResources/hut_0_resource/texture_packer_hut_0/item/key.plist", ValueMap{});
    EscapeStageSprite::prepareLocalTest();
    // Found by its bare name, although it lies in a subfolder: the item folder itself has become a
    // search path.
    EXPECT_TRUE(files->fileExists("key.plist"));
}

TEST_F(StageSpriteTest, ALocalTestWithLooseImagesReadsPicturesNamedByTheirFilesAlone)
{
    Pictures::getInstance()->setStandIn({});
    DebugManager::getInstance()->localTestMode = LocalTestMode::LooseImages;
    DebugManager::getInstance()->debugStage = "hut_0";
    const std::string picture = Image({4, 4}, Color4B{255, 255, 255, 255}).encodePng();
    resources.write("LocalResources/hut_0_resource/texture_packer_hut_0/item/key.png", picture);
    resources.write("sub/lid.png", picture);
    resources.write("lid.png", picture);
    EscapeStageSprite::prepareLocalTest();
    clearLog();

    EXPECT_EQ(pictureOf(EscapeStageSprite::createWithSpriteFileName("key.png")), "key.png");
    // A file exists for each of these names, the second leading back to lid.png, so a null comes
    // from the folder part in the name and not from a missing picture.
    for (const std::string& name :
         {std::string("sub/lid.png"), std::string("sub/../lid.png"), resources.path("lid.png")}) {
        EXPECT_EQ(EscapeStageSprite::createWithSpriteFileName(name), nullptr) << name;
        EXPECT_THAT(warnings(), testing::Contains(testing::HasSubstr("The picture " + name + " is not read"))) << name;
    }
}

TEST_F(AnchorSpriteTest, CoversItsParentWhateverItsAnchor)
{
    const AnchorSprite* sprite = AnchorSprite::create({0.2, 0.9}, viewSize, true, "lid.png");

    // The view is 1000 by 800, so the anchor {0.2, 0.9} lies at 200, 720. Anchor and position are
    // the same fraction of the same size, which leaves the lower left corner at the origin.
    EXPECT_THAT(sprite->position(), IsAt(Vec2{200, 720}));
    EXPECT_THAT(sprite->boundingBox().origin, IsAt(Vec2{0, 0}));
    EXPECT_DOUBLE_EQ(sprite->boundingBox().size.width, viewSize.width);
    EXPECT_EQ(sprite->opacity(), 0);
    EXPECT_EQ(AnchorSprite::create({}, viewSize, "missing.png"), nullptr);
}

TEST_F(AnchorSpriteTest, ChoosesItsPictureByNameThenDefaultThenFileName)
{
    const auto picture = [&](std::string_view entry, std::string_view usual) {
        return pictureOf(AnchorSprite::create(map(entry), view, usual));
    };
    // The entry's name wins over the default passed in, that wins over fileName, and with none of
    // them the empty picture is used.
    EXPECT_EQ(picture(R"({"name": "a.png", "fileName": "c.png"})", "b.png"), "a.png");
    EXPECT_EQ(picture(R"({"fileName": "c.png"})", "b.png"), "b.png");
    EXPECT_EQ(picture(R"({"fileName": "c.png"})", ""), "c.png");
    EXPECT_EQ(picture("{}", ""), "empty.png");
}

TEST_F(AnchorSpriteTest, IsPlacedByItsEntryButOnlyOverAParent)
{
    const ValueMap entry = map(R"({"y": 0.1, "pos_x": 0.25, "scale_x": 2, "color": "029d8f", "rotation": 30,
        "zOrder": 4, "setName": "hand", "invisible": true, "opacity": 0.5})");

    const AnchorSprite* placed = AnchorSprite::create(entry, view, "a.png");
    // The entry has no x, so the anchor's x is the middle, 0.5.
    EXPECT_THAT(placed->anchor(), IsAt(Vec2{0.5, 0.1}));
    // pos_x gives 0.25 * 1000 = 250; pos_y is absent, so y stands in for it: 0.1 * 800 = 80.
    EXPECT_THAT(placed->position(), IsAt(Vec2{250, 80}));
    // The height shows the scale without a factor of its own, 2; scale_x doubles that for the
    // width.
    EXPECT_THAT((Vec2{placed->scaleX(), placed->scaleY()}), IsAt(Vec2{4, 2}));
    EXPECT_EQ(placed->color(), (Color3B{0x02, 0x9d, 0x8f}));
    EXPECT_EQ(placed->rotation(), 30);
    // Half of 255 is 127.5, which is cut down to 127.
    EXPECT_EQ(placed->opacity(), 127);

    // With no parent to measure against, scale and rotation keep their defaults, while order and
    // name are still taken from the entry.
    const AnchorSprite* loose = AnchorSprite::create(entry, nullptr, "a.png");
    EXPECT_EQ(loose->scale(), 1);
    EXPECT_EQ(loose->rotation(), 0);
    EXPECT_EQ(loose->zOrder(), 4);
    EXPECT_EQ(loose->name(), "hand");

    EXPECT_EQ(AnchorSprite::create(map(R"({"scale": 0.5, "scale_x": 2})"), view, "a.png")->scaleX(), 1);
}

TEST_F(AnchorSpriteTest, IsEmptyAndDisabledWhileItsConditionsFail)
{
    const ValueMap entry = map(R"({"name": "a.png", "needFlagID": 3})");

    // Flag 3 is not set, so the picture named in the entry gives way to the empty one.
    const AnchorSprite* checked = AnchorSprite::create(entry, view);
    EXPECT_TRUE(checked->getDisabled());
    EXPECT_EQ(pictureOf(checked), "empty.png");
    EXPECT_FALSE(AnchorSprite::create(entry, view, {}, ShowType::Live, AnchorSprite::Conditions::Skip)->getDisabled());
}

TEST_F(AnchorSpriteTest, AnyNumberInItsEntryPlacesItWithinReachOfItsParent)
{
    const ValueMap entry = map(R"({"x": 0.5, "y": 0.5, "pos_x": 0.5, "pos_y": 0.5, "rotation": 10, "opacity": 1})");
    const std::initializer_list<NumericKey> keys{{"x"},       {"y"},       {"pos_x"},    {"pos_y"},  {"scale"},
                                                 {"scale_x"}, {"scale_y"}, {"rotation"}, {"opacity"}};
    forEachExtreme(entry, keys, [&](const ValueMap& changed, const std::string& label, bool logged) {
        clearLog();
        const AnchorSprite* sprite = AnchorSprite::create(changed, view, "a.png");
        // A failed ASSERT returns from this lambda alone; it keeps the lines below from using a
        // null sprite.
        ASSERT_NE(sprite, nullptr) << label;
        EXPECT_TRUE(isPlacedFinitely(*sprite)) << label;
        EXPECT_LE(std::abs(sprite->position().x), titleFields::reach.high * viewSize.width) << label;
        // A warning is demanded only for the numbers marked as logged; for the others nothing is
        // claimed either way.
        if (logged) {
            EXPECT_FALSE(warnings().empty()) << label;
        }
    });
}

} // namespace
} // namespace obrin
