#pragma once
// The small icons that go with two animations: the wake-up mark while the pet,
// woken at night, complains, and the grade-up icon of the care action whose
// grade rose while the joy animation plays.

// Queues the icon that is due, if any; mode as for QueueBalloon.
void QueueAnimationIcon(int mode);
