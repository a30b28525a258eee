#pragma once

#include <deque>

#include "engine/core/color.hpp"
#include "ui/scene_singleton.hpp"

namespace Roviraz {

class Text;

/// The line on a smuggler's screen that shows, one after another, the commands that an officer gave them.
class SmugglerVoiceCommandText final : public SceneSingleton<SmugglerVoiceCommandText> {
public:
    Ref<Text> text;
    /// Seconds that a text stays when nothing else waits.
    float holdTime = 1;
    /// Seconds of the fade after the last text.
    float fadeTime = 1;
    /// Seconds that a text stays while others wait.
    float minTimeShown = 0.25f;
    int maxQueuedTexts = 4;
    Color textBaseColor = Colors::White;
    Color textFadeColor = Colors::Clear;

    /// Shows the text at once when nothing is showing, else after what waits; the oldest waiting text gives way to
    /// a fifth.
    void ShowText(std::string commandText);
    bool IsDisplaying() const { return isDisplaying; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Routine CoDisplay();
    float HoldTime() const { return textQueue.empty() ? holdTime : minTimeShown; }

    std::deque<std::string> textQueue;
    Task display;
    bool isDisplaying = false;
};

} // namespace Roviraz
