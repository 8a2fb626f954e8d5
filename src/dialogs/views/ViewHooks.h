#pragma once
// Hooks a concrete view may implement; the view finds them on itself when it initialises.

class IViewInitLogic {
public:
    virtual ~IViewInitLogic() = default;
    virtual void OnInit() = 0;
};

class IViewRefreshLogic {
public:
    virtual ~IViewRefreshLogic() = default;
    virtual void OnRefresh() = 0;
};

class IViewShowLogic {
public:
    virtual ~IViewShowLogic() = default;
    virtual void OnBeforeShow() = 0;
    virtual void OnAfterShow() = 0;
    virtual void OnBeforeHide() = 0;
    virtual void OnAfterHide() = 0;
};

class IViewSubscribeLogic {
public:
    virtual ~IViewSubscribeLogic() = default;
    virtual void OnSubscribe() = 0;
    virtual void OnUnsubscribe() = 0;
};
