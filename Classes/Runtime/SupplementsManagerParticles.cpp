/*
 * Builds particle systems from the title's entries and puts them in the scene. addParticle merges
 * each entry with the one it copies, tests its conditions, loads the particle file, lays the
 * entry's values over the file's, charges the view's budget, and hangs the system in a batch node
 * shared by texture. Lengths in an entry are in widths of the view, so they are multiplied by the
 * node's width on the way into the settings. The list of live particles is started afresh on each
 * Live call.
 */
#include "Classes/Runtime/SupplementsManager.h"

#include "Classes/Core/DataManager.h"
#include "Classes/Core/TitleRange.h"
#include "Classes/Gadgets/GadgetData.h"
#include "Classes/Runtime/ViewBudget.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/FileNames.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Graphics/ParticleBatchNode.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Graphics/Pictures.h"

#include <algorithm>
#include <cmath>

namespace obrin {

namespace {

constexpr std::string_view where = "particles";
using titleFields::Range;

constexpr Range lengthRange = titleFields::reach;
constexpr Range angleRange = titleFields::angles;
static_assert(titleFields::particles.high == ParticleSystem::mostParticles,
              "an entry may ask for what the engine serves");

double numberIn(const ValueMap& map, std::string_view key, Range range, double fallback)
{
    return titleRange::numberIn(map, key, range, fallback, where);
}

/// Lengths are in widths of the view, `unit`. What is not a number leaves the file's value.
void readNumber(double& into, const ValueMap& map, std::string_view key, Range range, double unit)
{
    // NaN is the fallback because no real value, not even 0, could mark a missing key. A startSize
    // of 0.05 in a view 640 wide becomes 32; without the key the file's size stays.
    if (const double read = numberIn(map, key, range, std::nan("")); !std::isnan(read))
        into = read * unit;
}

void readSpread(Spread& spread, const ValueMap& map, std::string_view key, std::string_view varianceKey, Range range,
                double unit = 1)
{
    // Value and variance are read independently with the same range and unit, so an entry may
    // change one and keep the file's other.
    readNumber(spread.value, map, key, range, unit);
    readNumber(spread.variance, map, varianceKey, range, unit);
}

/// A colour is read whole: a channel that the map leaves out is 0.
Color4F readColor(const ValueMap& map, std::string_view red, std::string_view green, std::string_view blue,
                  std::string_view alpha)
{
    const auto channel = [&map](std::string_view key) {
        return titleRange::numberIn(map, key, titleFields::fraction, 0, where);
    };
    return {channel(red), channel(green), channel(blue), channel(alpha)};
}

void readMotion(ParticleSettings& settings, const ValueMap& map, double width)
{
    // A negative duration emits for ever.
    settings.duration = titleRange::numberIn(map, "duration", titleFields::emission, settings.duration, where);
    // The particle count is replaced only when the entry has "max"; otherwise the file's count
    // stands, and that is what the budget is charged for.
    if (map.has("max"))
        settings.count = titleRange::intIn(map, "max", titleFields::particles, settings.count, where);
    // However long a particle lives: what it costs is the view's budget's matter.
    settings.life.value = titleRange::numberAsStored(map, "lifeSpan", settings.life.value, where);
    settings.life.variance = titleRange::numberAsStored(map, "var_life", settings.life.variance, where);
    readSpread(settings.speed, map, "speed", "var_speed", lengthRange, width);
    readSpread(settings.angle, map, "angle", "var_angle", angleRange);
    // var_x decides for the pair: with it, a missing var_y becomes 0; without it, var_y is ignored
    // and the file's variance stays.
    if (map.has("var_x")) {
        settings.positionVariance =
            Vec2{numberIn(map, "var_x", lengthRange, 0), numberIn(map, "var_y", lengthRange, 0)} * width;
    }
    // gravity_x decides for the pair in the same way. The vertical part changes sign: a gravity_y
    // of 0.5 in a view 640 wide becomes -320.
    if (map.has("gravity_x")) {
        settings.gravity =
            Vec2{numberIn(map, "gravity_x", lengthRange, 0), -numberIn(map, "gravity_y", lengthRange, 0)} * width;
    }
}

void readLooks(ParticleSettings& settings, const ValueMap& map, double width)
{
    readSpread(settings.startSize, map, "startSize", "var_startSize", lengthRange, width);
    readSpread(settings.endSize, map, "finishSize", "var_finishSize", lengthRange, width);
    readSpread(settings.startSpin, map, "startSpin", "var_startSpin", angleRange);
    readSpread(settings.endSpin, map, "endSpin", "var_endSpin", angleRange);

    // The alpha key decides whether the entry's start colour counts at all. Red, green and blue
    // without it leave the file's colour as it is.
    if (map.has("startColorAlpha"))
        settings.startColor = readColor(map, "startColorRed", "startColorGreen", "startColorBlue", "startColorAlpha");
    // Either key is enough here, and the four channels are then replaced together: with a red
    // variance alone, green, blue and alpha vary by 0.
    if (map.has("startColorAlphaVar") || map.has("startColorRedVar")) {
        settings.startColorVariance =
            readColor(map, "startColorRedVar", "startColorGreenVar", "startColorBlueVar", "startColorAlphaVar");
    }
    if (map.has("finishColorAlpha"))
        settings.endColor = readColor(map, "finishColorRed", "finishColorGreen", "finishColorBlue", "finishColorAlpha");
    // The misspelt key is the one that titles use.
    if (map.has("fininshColorAlphaVar") || map.has("finishColorRedVar")) {
        settings.endColorVariance =
            readColor(map, "finishColorRedVar", "finishColorGreenVar", "finishColorBlueVar", "finishColorAlphaVar");
    }
    // The destination factor decides for both, so a source given alone leaves the file's blending.
    if (map.has("blendFuncDestination"))
        settings.blend = {map["blendFuncSource"].asInt(), map["blendFuncDestination"].asInt()};
}

std::string textureNameOf(const ValueMap& particle)
{
    // The entry's texture goes before the one named in the particle file, the same precedence that
    // getParticle gives the frame, so batch and system agree on the picture.
    if (particle.has("texture"))
        return particle["texture"].asString();
    return FileSystem::getInstance()->readMap(particle["name"].asString())["textureFileName"].asString();
}

} // namespace

ParticleSystem* SupplementsManager::getParticleFromPlist(std::string_view file)
{
    ParticleSystem* system = ParticleSystem::create(file);
    if (system) {
        system->setName(file);
        // A system that has run out leaves its parent by itself; one that emits for ever stays
        // until it is taken away.
        system->setRemoveWhenFinished(true);
        system->setPositionType(ParticleSystem::PositionType::Relative);
    }
    return system;
}

ParticleSystem* SupplementsManager::getParticle(const Node* node, const ValueMap& particle)
{
    // The particle file checks its own name and its picture's; this one is the entry's.
    if (const std::string texture = particle["texture"].asString(); !isPlainName(texture)) {
        logWarning("The particles of %s are not shown: their picture %s is not named by its file alone",
                   particle["name"].asString(), texture);
        return nullptr;
    }
    ParticleSystem* system = getParticleFromPlist(particle["name"].asString());
    if (!system)
        return nullptr;

    // Without a node the area is zero, so the lengths scaled by its width come out as 0 as well.
    const Size area = node ? node->size() : Size{};
    system->setPosition(area.at(gadgetData::point(particle)));
    system->setZOrder(particle["zOrder"].asInt());
    // Replaces the file name that getParticleFromPlist gave the system.
    if (particle.has("idName"))
        system->setName(particle["idName"].asString());
    if (particle["wayOut"].asBool())
        system->setTag(wayOutSignTag);
    if (particle.has("texture"))
        system->setFrame(Pictures::getInstance()->frameFromFile(particle["texture"].asString()));
    // Read after the file has been loaded, since both readers change only what the entry gives and
    // leave the rest of the file's settings in place.
    readMotion(system->settings(), particle, area.width);
    readLooks(system->settings(), particle, area.width);
    return system;
}

ParticleSystem* SupplementsManager::getParticle(const Node* node, const ValueVector& list, int index)
{
    return getParticle(node, getParticleMapFromCopy(valueAt(list, index).asMap(), list));
}

ValueMap SupplementsManager::getParticleMapFromCopy(const ValueMap& entry, const ValueVector& list)
{
    if (!entry.has("copyIndex"))
        return entry;

    ValueMap merged = valueAt(list, entry["copyIndex"].asInt()).asMap();
    // The entry's own keys win over the copied ones. Over {name: fire, x: 0.5}, an entry
    // {copyIndex: 0, x: 0.2} gives fire at 0.2. One step is followed: a copyIndex in the copied
    // entry is not resolved in turn.
    for (const auto& [key, value] : entry)
        merged.set(key, value);
    return merged;
}

ParticleBatchNode* SupplementsManager::getParticleBatchNode(Node* parent, const ValueMap& particle)
{
    const std::string name = textureNameOf(particle);
    logInfo("%s : batch name:%s", "getParticleBatchNode", name);
    if (!parent || name.empty())
        return nullptr;

    // The texture name serves as the batch's node name, so a second system with the same texture
    // under this parent joins the first one's batch. The batch keeps the zOrder of the entry that
    // created it.
    auto* batch = parent->childNamed<ParticleBatchNode>(name);
    if (!batch) {
        batch = ParticleBatchNode::create(name);
        batch->setName(name);
        batch->setCascadeOpacity(true);
        parent->addChild(batch, particle["zOrder"].asInt());
    }
    return batch;
}

void SupplementsManager::addParticle(Node* node, int id, bool onItem, ShowType view)
{
    // Cleared for stage and pop-up alike, so the list holds the systems of the latest Live call
    // alone.
    if (view == ShowType::Live)
        live_.particleList.clear();

    const ViewBudget budget;
    const DataManager* data = DataManager::getInstance();
    const ValueVector& list = data->getParticleVector(onItem, id);
    for (const Value& listed : titleRange::listIn(list, where, "particles")) {
        // Copies are looked up in the full list, so copyIndex counts places in the data. The
        // conditions below are tested on the merged entry, so copied ones count too.
        const ValueMap particle = getParticleMapFromCopy(listed.asMap(), list);
        if (!checkAddable(particle, view) || data->getEnableFlagWithFlagID(particle["disableFlagID"].asDouble()))
            continue;

        ParticleSystem* system = getParticle(node, particle);
        // Charged before the system is attached, with a negative count taken as 0 and a large one
        // capped at the engine's limit. A refusal skips this entry alone; the ones after it still
        // get their turn.
        if (system &&
            !ViewBudget::takeParticles(std::clamp(system->settings().count, 0, ParticleSystem::mostParticles)))
            continue;
        Node* batch = system ? getParticleBatchNode(holderFor(node, particle), particle) : nullptr;
        if (!batch)
            continue;
        batch->addChild(system);
        if (view == ShowType::Live)
            live_.particleList.push_back(system);
    }
}

} // namespace obrin
