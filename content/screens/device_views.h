#pragma once

namespace qv {

// Gives the device's local services their looks: house ads, the consent form, leaderboards, achievements and notices.
void RegisterDeviceViews();

}  // namespace qv
