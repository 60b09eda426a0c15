#pragma once

class CouponTableRoutines {
};
