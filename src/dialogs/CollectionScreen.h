#pragma once
// The collection: six by four slots, one per growth form, each reached form
// showing its thumbnail; a perfect collection is congratulated in the caption.

// The dialog's result (1), or -1 when it cannot be shown.
int ShowCollectionScreen();

// 1 when the form's collection byte holds its mark.
int IsFormCollected(int form);
