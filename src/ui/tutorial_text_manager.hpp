#pragma once

#include "ui/scene_singleton.hpp"
#include "ui/tutorial_text_row.hpp"

namespace Roviraz {

class Text;

/// Works out on every frame what each control would do now, and says so in three rows of hints.
class TutorialTextManager final : public SceneSingleton<TutorialTextManager> {
public:
    /// The indices of `rows`.
    enum Row { LeftRightClick, Interaction, Keys };

    std::array<Ref<TutorialTextRow>, 3> rows;
    /// The name of the key that beeps or tackles.
    Ref<Text> bOrCText;
    /// Pictures and texts that wear the colour of the local player's role.
    std::vector<Ref<Component>> teamColorComponents;

private:
    void OnStart() override;
    void OnUpdate() override;
    void ApplyTeamColors();
    void HintAtItems();
    void HintAtBeepOrTackle();

    /// None until the role's colour has been applied once.
    std::optional<bool> isColoredAsAgent;
};

} // namespace Roviraz
