#pragma once
// The collection: six by four slots, one per growth form, each reached form
// showing its thumbnail; a perfect collection is congratulated in the caption.

// The dialog's result (1), or kDialogNotShown when it cannot be shown.
int ShowCollectionScreen();

// Whether the form's collection byte holds its mark.
[[nodiscard]] bool IsFormCollected(int form);
