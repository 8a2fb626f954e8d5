#pragma once
// The calendar days of the daily dialog: how a day looks by what it is to the player.
namespace engine {
class Image;
class Text;
}  // namespace engine

namespace dailylook {

enum class DayKind { Solved, Today, Missed, Future };

void StyleDay(engine::Image* mark, engine::Text* number, DayKind kind);

}  // namespace dailylook
