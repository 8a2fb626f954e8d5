#pragma once
// The daily puzzle's record, made on the device: the generator of the rules layer, given the date and the
// outlines of the shipped boards (read from the built-in records), so it matches the level tool byte for byte.
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "engine/Component.h"
#include "game/board/GameLevel.h"
#include "rules/GameShape.h"
#include "rules/level/daily/CivilDate.h"
#include "rules/level/daily/DailyPuzzle.h"

namespace engine {
class Resources;
}

namespace gamelevel {

inline constexpr int SHIPPED_LEVELS = GameShape::WORLDS_COUNT * GameShape::MAX_LEVEL;
// The outline of shipped record `index` (0 is world 1 level 1, then level by level, world by world), or of every
// shipped board; none when a shipped record cannot be read (the day would come out unlike everyone else's).
std::optional<std::set<std::string>> ShippedOutline(const engine::Resources& resources, int index);
std::optional<std::set<std::string>> ShippedOutlines(const engine::Resources& resources);
// The day's record at once; none when the shipped records cannot be read or no record met the rules.
std::optional<GameLevel> LoadDaily(const engine::Resources& resources, const daily::CivilDate& date);

}  // namespace gamelevel

// Makes the day's record a slice per frame, so no frame waits for it (a hard Sunday takes a good part of a
// second on a slow machine); the record is the same however the slices fall.
class DailyLevelMaker : public engine::Component {
public:
    // Time a frame gives the search, on the steady clock: a third of a 60 Hz frame.
    static constexpr double FRAME_BUDGET_SECONDS = 0.005;

    // Called once, with the record or none.
    std::function<void(std::optional<GameLevel>)> onMade;

    // `resources` must outlive the maker (the engine's own do).
    void Begin(const engine::Resources& resources, const daily::CivilDate& date);
    bool Finished() const { return _finished; }
    void Update() override;

private:
    // Reads the next shipped record's outline; false when it is missing.
    bool ReadNextOutline();
    void Finish(std::optional<GameLevel> record);

    const engine::Resources* _resources = nullptr;
    daily::CivilDate _date;
    int _recordsRead = 0;  // the shipped records are read in slices too, world by world
    std::set<std::string> _shipped;
    std::optional<daily::DailySearch> _search;
    bool _finished = false;
};
