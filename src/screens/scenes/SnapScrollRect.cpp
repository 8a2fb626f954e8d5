/*
 * Keeps a strip of stage pages at rest on one page at a time. Awake sizes the strip and gets one
 * rest position per stage; ChoosePage then turns a page number into _index and _target, which
 * SetPage applies at once and MoveToPage leaves for Update to approach frame by frame. A drag
 * interrupts that slide, and its end picks a page and starts a new one. Before Awake the fields
 * describe a single page at 0, so a page chosen earlier is measured against that.
 */
#include "screens/scenes/SnapScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/Clock.h"
#include "engine/Graphic.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "game/board/Timer.h"
#include "rules/menu/PagerRules.h"
#include "rules/menu/StageRules.h"
#include "rules/progression/NumberText.h"
#include "screens/scenes/MenuServices.h"

namespace {
// Close enough to the target to stop sliding.
constexpr float ARRIVED = 0.0005f;
// A fast swipe reads where the content has flown after this long.
constexpr float FAST_SWIPE_SETTLE_SECONDS = 0.1f;
}  // namespace

// Takes the page count from the highest unlocked level of the chosen world and hides the page
// roots past it. With 3 stages the content is 3 * 570 = 1710 wide and _stepSize is 1 / 2 = 0.5; a
// single stage gets 0 instead of a division by zero.
void SnapScrollRect::Awake() {
    const int32_t unlocked = menu::UnlockedLevel(menu::ChosenWorld());
    const int stages = selection::StageCount(unlocked);
    _stageNum = _screens = stages;
    for (size_t i = 0; i < indicatorBackgrounds.size(); ++i)
        if (indicatorBackgrounds[i]) indicatorBackgrounds[i]->SetActive(static_cast<int>(i) < stages && stages != 1);
    for (size_t i = 0; i < _stageContentRoots.size(); ++i)
        if (_stageContentRoots[i]) _stageContentRoots[i]->SetActive(static_cast<int>(i) < stages);
    if (content) content->size.x = PAGE_WIDTH * static_cast<float>(stages);
    _points = pager::InitPoints(stages);
    _stepSize = stages > 1 ? 1.0f / static_cast<float>(stages - 1) : 0.0f;
    RefreshIndicators();
}

float SnapScrollRect::Position() const {
    const engine::Vec2 n = NormalizedPosition();
    return horizontal ? n.x : n.y;
}

void SnapScrollRect::SetPosition(float position) {
    engine::Vec2 n = NormalizedPosition();
    (horizontal ? n.x : n.y) = position;
    SetNormalizedPosition(n);
}

void SnapScrollRect::ChoosePage(int pageIndex) {
    // NextPage and PreviousPage pass _index + 1 and _index - 1 unchecked, so this clamp is what
    // keeps the lookup in _points in range.
    _index = pager::ClampPage(pageIndex, _screens);
    _target = _points[static_cast<size_t>(_index)];
}

void SnapScrollRect::SetPage(int pageIndex) {
    ChoosePage(pageIndex);
    SetPosition(_target);
    RefreshIndicators();
    if (onPageChanged) onPageChanged(_index);
    if (scaleItem.enabled) ApplyScales(false);
    FadePages();
}

// The index, the indicators and the callback change at once; only the position lags behind, moved
// by Update while _lerp is set.
void SnapScrollRect::MoveToPage(int pageIndex) {
    ChoosePage(pageIndex);
    _lerp = true;
    RefreshIndicators();
    if (onPageChanged) onPageChanged(_index);
    if (scaleItem.enabled) ApplyScales(true);
}

void SnapScrollRect::NextPage() {
    MoveToPage(_index + 1);
    menu::PlayButtonSound();
}

void SnapScrollRect::PreviousPage() {
    MoveToPage(_index - 1);
    menu::PlayButtonSound();
}

void SnapScrollRect::Update() {
    if (!_lerp) return;
    // A frame covers a share of what is left: with a factor of 0.2, a slide from 0 to 0.5 passes
    // 0.1, then 0.18. The upper clamp keeps a long frame from overshooting the target.
    const float factor =
        std::clamp(elasticity * static_cast<float>(speed) * engine::Clock::Current().deltaTime, 0.0f, 1.0f);
    const float current = Position();
    float next = current + (_target - current) * factor;
    if (std::fabs(next - _target) < ARRIVED) {
        next = _target;
        _lerp = false;
    }
    SetPosition(next);
}

void SnapScrollRect::LateUpdate() {
    ScrollRect::LateUpdate();
    FadePages();
}

void SnapScrollRect::RefreshIndicators() {
    for (size_t i = 0; i < indicators.size(); ++i)
        if (indicators[i]) indicators[i]->SetActive(static_cast<int>(i) == _index && _stageNum != 1);
    if (tabName) tabName->SetText(tabNamePrefix + progression::IntText(_index + 1));
}

void SnapScrollRect::ApplyScales(bool animated) {
    auto& tweens = engine::Runtime::Instance()->Tweens();
    for (size_t i = 0; i < _stageContentRoots.size(); ++i) {
        engine::GameObject* page = _stageContentRoots[i];
        if (!page) continue;
        const float s = static_cast<int>(i) == _index ? scaleItem.scaleTo : scaleItem.scaleNormal;
        if (animated) {
            tweens.Scale(*page, {s, s, 1}, scaleItem.time);
        } else {
            // A scale tween still running would overwrite the size set here.
            tweens.Cancel(*page);
            page->localScale = {s, s, 1};
        }
    }
}

void SnapScrollRect::FadePages() {
    if (!fadeSidePages || !content) return;
    const engine::Vec3 centre = gameObject().WorldPosition();
    const float pageWorld = PAGE_WIDTH * gameObject().LossyScale().x;
    if (pageWorld <= 0) return;
    for (engine::GameObject* page : _stageContentRoots) {
        if (!page || !page->ActiveSelf()) continue;
        // Distance from the centre in page widths: 0.25 away gives alpha 0.6 and takes touches,
        // 0.5 gives 0.2 and does not, and from 0.625 on the page is invisible.
        const float away = std::fabs(page->WorldPosition().x - centre.x) / pageWorld;
        const float alpha = std::clamp(1.0f - away * 1.6f, 0.0f, 1.0f);
        auto* group = page->GetComponent<engine::CanvasGroup>();
        if (!group) group = &page->AddComponent<engine::CanvasGroup>();
        group->alpha = alpha;
        group->blocksRaycasts = alpha > 0.5f;
    }
}

void SnapScrollRect::OnBeginDrag(engine::PointerEventData& e) {
    _beginDragTimer = engine::Clock::Current().unscaledTime;
    ScrollRect::OnBeginDrag(e);
}

void SnapScrollRect::OnDrag(engine::PointerEventData& e) {
    // The finger takes over; otherwise Update would keep pulling towards the old target.
    _lerp = false;
    ScrollRect::OnDrag(e);
}

void SnapScrollRect::OnEndDrag(engine::PointerEventData& e) {
    ScrollRect::OnEndDrag(e);
    if (!horizontal && !vertical) return;
    const double lasted = engine::Clock::Current().unscaledTime - _beginDragTimer;
    if (lasted <= pager::FAST_SWIPE_SECONDS) {
        // The direction is read at release, while the position and _index are read when the timer
        // fires, after the content has coasted.
        _direction = pager::SwipeDirection(Velocity().x);
        Timer::Schedule(*this, FAST_SWIPE_SETTLE_SECONDS,
                        [this] { MoveToPage(pager::FindNearestFastSwipe(_points, _index, _direction, Position())); });
    } else {
        MoveToPage(pager::FindNearestSlowSwipe(_points, Position()));
    }
}
