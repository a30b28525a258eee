/*
 * Shows queued texts one at a time through a single coroutine, which ShowText starts only when
 * none is running. The coroutine looks at the queue again each frame, so a text that arrives later
 * shortens the current hold or breaks off the fade.
 */
#include "voice/commands/smuggler_voice_command_text.hpp"

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/widgets/text.hpp"

namespace Roviraz {

void SmugglerVoiceCommandText::OnEnable() {
    SceneSingleton::OnEnable();
    textQueue.clear();
    if (!text) return;
    text->text.clear();
    text->color = textFadeColor;
}

void SmugglerVoiceCommandText::OnDisable() {
    SceneSingleton::OnDisable();
    // The stopped coroutine never reaches its own last line, so the flag is cleared here.
    display.Stop();
    isDisplaying = false;
}

void SmugglerVoiceCommandText::ShowText(std::string commandText) {
    Log::Info("[SmugglerVoiceCommandText] Queuing text: {}", commandText);
    while (int(textQueue.size()) >= maxQueuedTexts && !textQueue.empty()) textQueue.pop_front();
    textQueue.push_back(std::move(commandText));
    if (!display.IsRunning()) display = Start(CoDisplay());
}

Routine SmugglerVoiceCommandText::CoDisplay() {
    isDisplaying = true;
    while (!textQueue.empty()) {
        text->text = std::move(textQueue.front());
        textQueue.pop_front();
        text->color = textBaseColor;
        // HoldTime is asked anew each frame: with the defaults, a text already shown for 0.4 s
        // gives way as soon as another waits, since 0.4 exceeds 0.25.
        for (float shown = 0; shown < HoldTime(); shown += Time::Delta()) co_await NextFrame();
        if (!textQueue.empty()) continue;
        for (float faded = 0; faded < fadeTime && textQueue.empty(); faded += Time::Delta()) {
            text->color = Lerp(textBaseColor, textFadeColor, std::clamp(faded / fadeTime, 0.f, 1.f));
            co_await NextFrame();
        }
        text->color = textFadeColor;
        text->text.clear();
    }
    isDisplaying = false;
}

} // namespace Roviraz
