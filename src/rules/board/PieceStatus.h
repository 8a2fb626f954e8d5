#pragma once
// Where a piece is in its life: in the hand, on the board, in the tray, or flying between them.

enum class PieceStatus { Dragging = 0, OnBoard = 1, OnBottom = 2, OnTween = 3 };
