#include "session/register/RegisterRecord.h"

#include "core/db/DbError.h"
#include "session/DM_Comun.h"

namespace session::reg {

bool RegisterRecord::showRead(const std::function<bool(core::MemTable&)>& read,
                              const std::function<void()>& shown) {
    try {
        if (!read(record_))
            return false;
        editor_.cancel();
        binding_.show(record_);
        if (shown)
            shown();
        editor_.browse();
        return true;
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return false;
    }
}

}  // namespace session::reg
