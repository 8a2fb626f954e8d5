#pragma once
// The stage pager of the level selection: a scroll view that always comes to rest on a page. A slow drag
// settles on the nearest page, a fast swipe goes on to the next page in its direction.
#include <functional>
#include <string>
#include <vector>

#include "engine/ScrollRect.h"

namespace engine {
class Text;
}

// The page scale effect: the current page grows to scaleTo, the others shrink back to scaleNormal.
struct ScaleItem {
    bool enabled = false;
    float scaleNormal = 1.0f;
    float scaleTo = 1.2f;
    float time = 0.3f;
};

class SnapScrollRect : public engine::ScrollRect {
public:
    static constexpr float PAGE_WIDTH = 570.0f;

    // Scene data.
    int speed = 10;
    std::vector<engine::GameObject*> indicators;
    std::vector<engine::GameObject*> indicatorBackgrounds;
    engine::Text* tabName = nullptr;
    std::string tabNamePrefix;
    ScaleItem scaleItem;
    std::function<void(int)> onPageChanged;
    // Pages fade with their distance from the view's centre, and only the page in front takes touches.
    bool fadeSidePages = true;

    void SetStageContentRoots(std::vector<engine::GameObject*> roots) { _stageContentRoots = std::move(roots); }
    const std::vector<engine::GameObject*>& StageContentRoots() const { return _stageContentRoots; }

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    // Goes to a page at once.
    void SetPage(int pageIndex);
    // Slides to a page.
    void MoveToPage(int pageIndex);
    void NextPage();
    void PreviousPage();

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

    int Index() const { return _index; }
    int Screens() const { return _screens; }
    int StageNum() const { return _stageNum; }
    bool Lerping() const { return _lerp; }
    float Target() const { return _target; }
    const std::vector<float>& Points() const { return _points; }
    int Direction() const { return _direction; }
    // The scroll position along the paging axis (0..1).
    float Position() const;

private:
    void SetPosition(float position);
    void ChoosePage(int pageIndex);
    void RefreshIndicators();
    void ApplyScales(bool animated);
    void FadePages();

    int _screens = 1;
    int _stageNum = 1;
    std::vector<float> _points{0.0f};
    float _stepSize = 0;
    bool _lerp = false;
    float _target = 0;
    int _index = 0;
    double _beginDragTimer = 0;
    int _direction = 1;
    std::vector<engine::GameObject*> _stageContentRoots;
};
