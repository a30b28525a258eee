#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.hpp"

struct ImGuiContext;

namespace Roviraz {

class DrawList;
class Input;
class Texture;

/// A developers' window that is declared anew each frame, on Dear ImGui. Sizes are pixels from the top left.
class ImmediateGui {
public:
    ImmediateGui();
    ImmediateGui(const ImmediateGui&) = delete;
    ~ImmediateGui();

    /// Runs one frame of a scrolling window that can be dragged, and keeps `area` up to date. `contents` makes the
    /// calls below.
    void Window(const Input& input, float deltaSeconds, const char* title, Rect& area,
                const std::function<void()>& contents);
    /// Paints the last frame.
    void Draw(DrawList& list) const;

    void Heading(const char* text);
    void Label(const char* text);
    /// Both say whether they were clicked; the second has a label beside it.
    bool Button(const std::string& text);
    bool LabelledButton(const char* label, const char* text);
    void Space();
    void ScrollView(float height, const std::function<void()>& contents);

private:
    ImGuiContext* context;
    std::shared_ptr<const Texture> font;
};

} // namespace Roviraz
