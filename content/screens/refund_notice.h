#pragma once

namespace qv {

// The message that tells a player that their old tuning has been paid back.
void RegisterRefundNotice();

}  // namespace qv
