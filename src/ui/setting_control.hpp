#pragma once

#include "engine/core/component.hpp"

namespace Roviraz {

class Button;
class Text;

/// Something on the settings screen that loads a stored value, even while its tab has never been shown.
class IInitableSetting {
public:
    /// Only the first call does anything.
    virtual void Init() = 0;

protected:
    ~IInitableSetting() = default;
};

/// What the persisted controls share. The name of a control's object is both its preference key and its caption.
class SettingControl : public Component, public IInitableSetting {
public:
    Ref<Text> text;
    Ref<Button> resetButton;

    const std::string& Key() const;
    void Init() final;
    void OnResetButtonClicked();
    void OnCreate() override;

protected:
    /// Shows "Name: value" in the selected language.
    void ShowLabel(std::string value);

    virtual void Load() = 0;
    virtual void Reset() = 0;

private:
    void WriteLabel();

    std::string shownValue;
    bool isInit = false;
};

} // namespace Roviraz
