#pragma once

/// Is told when the loading scene has loaded its list.
class LoadingDelegate {
public:
    virtual void loadingComplete() {}

protected:
    ~LoadingDelegate() = default;
};
