// The custom events of the tool system, and what they carry.
#pragma once

#include <string>

namespace velmaroth {

class Tool;

/// The user data of the events that logics send.
struct LogicData {
  Tool* tool = nullptr;
  std::string name;  ///< of a bone, a slot or an area, or a braced list of them
};

inline constexpr const char* kLogicBegin = "logic_begin";
inline constexpr const char* kLogicMove = "logic_move";
inline constexpr const char* kLogicDone = "logic_done";
inline constexpr const char* kLogicClick = "logic_click";
inline constexpr const char* kMaskClick = "MaskClickListener";
/// Sent by the tool manager, with the `Tool` itself, when a new finger takes a tool out of the hand.
inline constexpr const char* kCancelCurrentTool = "cancel_current_tool";

}  // namespace velmaroth
