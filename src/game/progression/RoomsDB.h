#pragma once
// The room catalogue: the pictures of every item at every level, as resource paths of the assets.
// One catalogue serves all four rooms. An empty path means "no picture" (the image hides).
#include <string>
#include <vector>

struct RoomInfo {
    std::string FloorSprite;
    std::string WallSprite;
    std::string FurnitureSprite;
    std::string RefrigeratorSprite;
    std::string Chair1Sprite;
    std::string TableSprite;
    std::string Chair2Sprite;
    std::string CeilingSprite;
};

class RoomsDB {
public:
    std::string DefFloor;
    std::string DefWall;
    std::vector<RoomInfo> RoomInfos;  // entry k − 1 describes item level k

    // Floor and wall at level 0 give their defaults; other items at level 0 give no picture. A level
    // past the catalogue logs "roomIndex: {0}. RoomInfosCount: {1}" and uses the last entry.
    std::string GetFloorSprite(int level) const;
    std::string GetWallSprite(int level) const;
    std::string GetFurnitureSprite(int level) const;
    std::string GetRefrigeratorSprite(int level) const;
    std::string GetChair1Sprite(int level) const;
    std::string GetTableSprite(int level) const;
    std::string GetChair2Sprite(int level) const;
    std::string GetCeilingSprite(int level) const;
    // The picture that stands for an upgradable item (0 wall … 5 chairs) at a level: the first chair
    // for the chairs; empty for an unknown item.
    std::string GetItemSprite(int itemIndex, int level) const;

private:
    const RoomInfo* InfoForLevel(int level) const;
    std::string Picture(int level, std::string RoomInfo::*picture) const;
};
