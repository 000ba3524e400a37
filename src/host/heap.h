#pragma once

namespace host {

/// Sets up the C library's allocator for the game; to be called before anything else.
///
/// The first touch of a page of memory is most of what starting and opening a screen cost. So the heap's first
/// stretch is asked for in huge pages, and beyond it only large pictures get memory of their own.
void PrepareHeap();

/// Gives the heap's free pages back to the system. Using them again is slow, so this is for a change of scene.
void TrimHeap();

}  // namespace host
