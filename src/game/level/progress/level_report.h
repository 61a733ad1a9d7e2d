#pragma once

namespace game::level {

class SingleLevel;

// Tell analytics how the started level ended. Call them before its state changes.
void ReportLevelCompleted(const SingleLevel& level);
void ReportLevelSkipped(const SingleLevel& level);

}  // namespace game::level
