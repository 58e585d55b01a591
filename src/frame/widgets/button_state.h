#pragma once

namespace torvane {

class Button;

/// Makes a button interactable, or deaf and grey.
void SetButtonAvailable(Button& button, bool available);

}  // namespace torvane
