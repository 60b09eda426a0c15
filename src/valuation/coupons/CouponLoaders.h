#pragma once

class CouponLoaderRoutines {
};
