/*
 * Joins Dear ImGui to the engine's input and draw list. Window feeds the input in, runs the
 * callback between Begin and End and finishes with Render; Draw then turns the resulting draw data
 * into clipped triangles. Both make this object's own context current first, while the widget
 * methods use whichever context is current, so they belong inside the callback. The font atlas is
 * copied into a texture once, in the constructor, and every draw command uses it.
 */
#include "platform/immediate_gui.hpp"

#include <bit>

#include <imgui.h>

#include "engine/input/input.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/texture.hpp"

namespace Roviraz {
namespace {

constexpr float LabelWidth = 150;
constexpr float SpaceHeight = 10;
const ImVec4 HeadingColor(1, 0.82f, 0.3f, 1);

void Feed(ImGuiIO& io, const Input& input, float deltaSeconds) {
    io.DisplaySize = {input.ScreenSize().x, input.ScreenSize().y};
    // ImGui requires a time step above zero, which two frames at the same instant would not give.
    io.DeltaTime = std::max(deltaSeconds, 1e-4f);
    // The pointer counts from the bottom and ImGui from the top: on a screen 720 high, 700 becomes
    // 20.
    io.MousePos = {input.Pointer().x, input.ScreenSize().y - input.Pointer().y};
    // A click can begin and end between two slow frames.
    io.MouseDown[0] = input.IsHeld(Key::MouseLeft) || input.WasPressed(Key::MouseLeft) || !input.Touches().empty();
    io.MouseWheel = input.Scroll();
}

// Commands share their list's vertex buffer, so the stretch that this one uses is copied and its
// indices counted from there: 40, 41, 42 become 0, 1, 2 over three vertices.
void DrawCommand(DrawList& list, const TexturePtr& font, const ImDrawList& source, const ImDrawCmd& command) {
    const std::span<const ImDrawIdx> used(source.IdxBuffer.Data + command.IdxOffset, command.ElemCount);
    // The least and greatest of an empty range are undefined.
    if (used.empty()) return;
    const auto [first, last] = std::ranges::minmax(used);
    std::vector<DrawVertex> vertices;
    for (const ImDrawVert& vertex : std::span(source.VtxBuffer.Data + first, last - first + 1))
        vertices.push_back(
            {{vertex.pos.x, vertex.pos.y}, {vertex.uv.x, vertex.uv.y}, std::bit_cast<Color32>(vertex.col)});
    std::vector<uint32_t> indices;
    for (const ImDrawIdx index : used) indices.push_back(index - first);

    list.PushClip({{command.ClipRect.x, command.ClipRect.y}, {command.ClipRect.z, command.ClipRect.w}});
    list.AddTriangles(font, vertices, indices);
    list.PopClip();
}

} // namespace

ImmediateGui::ImmediateGui() : context(ImGui::CreateContext()) {
    ImGui::SetCurrentContext(context);
    ImGuiIO& io = ImGui::GetIO();
    // Without a file name ImGui neither loads nor saves window positions.
    io.IniFilename = nullptr;
    ImGui::GetStyle().WindowRounding = 6;
    ImGui::GetStyle().FrameRounding = 3;

    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    auto atlas = std::make_shared<Texture>("Developer font", width, height, nullptr, Sampling{.mipmaps = false});
    std::ranges::copy(std::span(reinterpret_cast<const Color32*>(pixels), size_t(width) * height),
                      atlas->Edit().Pixels().begin());
    font = std::move(atlas);
}

ImmediateGui::~ImmediateGui() {
    ImGui::DestroyContext(context);
}

void ImmediateGui::Window(const Input& input, float deltaSeconds, const char* title, Rect& area,
                          const std::function<void()>& contents) {
    ImGui::SetCurrentContext(context);
    Feed(ImGui::GetIO(), input, deltaSeconds);
    ImGui::NewFrame();
    // The position is given once; after that ImGui moves the window as it is dragged, and the
    // corner is read back below.
    ImGui::SetNextWindowPos({area.min.x, area.min.y}, ImGuiCond_Once);
    // On a screen too low for it the window scrolls.
    ImGui::SetNextWindowSize({area.Size().x, Clamp(area.Size().y, 100, input.ScreenSize().y - area.min.y)});
    if (ImGui::Begin(title, nullptr, ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse)) contents();
    // The size kept is the one asked for, not the one shown. An area 600 high at 300 on a screen
    // of 720 shows 420, and grows again when dragged up.
    const Vec2 corner(ImGui::GetWindowPos().x, ImGui::GetWindowPos().y);
    area = {corner, corner + area.Size()};
    ImGui::End();
    ImGui::Render();
}

void ImmediateGui::Draw(DrawList& list) const {
    ImGui::SetCurrentContext(context);
    const ImDrawData* frame = ImGui::GetDrawData();
    // There is nothing to paint until Window has finished a frame.
    if (!frame) return;
    for (const ImDrawList* source : std::span(frame->CmdLists, frame->CmdListsCount))
        for (const ImDrawCmd& command : source->CmdBuffer) DrawCommand(list, font, *source, command);
}

void ImmediateGui::Heading(const char* text) {
    // The format keeps a percent sign in the text from being read as one.
    ImGui::TextColored(HeadingColor, "%s", text);
    ImGui::Separator();
}

void ImmediateGui::Label(const char* text) {
    ImGui::TextUnformatted(text);
}

bool ImmediateGui::Button(const std::string& text) {
    // A width of -1 stretches the button to the right edge; a height of 0 takes the default.
    return ImGui::Button(text.c_str(), {-1, 0});
}

bool ImmediateGui::LabelledButton(const char* label, const char* text) {
    ImGui::AlignTextToFramePadding();
    Label(label);
    ImGui::SameLine(LabelWidth);
    // The button goes by its label, since its own text changes and may be another's too.
    return Button(std::string(text) + "###" + label);
}

void ImmediateGui::Space() {
    ImGui::Dummy({0, SpaceHeight});
}

void ImmediateGui::ScrollView(float height, const std::function<void()>& contents) {
    if (ImGui::BeginChild("Scroll view", {0, height}, true)) contents();
    // ImGui wants this call even when BeginChild returned false.
    ImGui::EndChild();
}

} // namespace Roviraz
