#pragma once

class CouponMaturityRoutines {
};
