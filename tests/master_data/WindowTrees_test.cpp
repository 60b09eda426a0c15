// What the master-data list windows and their entry dialogs build, pinned whole: widgets,
// captions, places in their layouts and the order Tab walks them.

#include "support/WindowTrees.h"
#include "MasterDataFixture.h"
#include "master_data/TFrmAccCuotas_Suscritas.h"
#include "master_data/TFrmDatosCompania.h"
#include "master_data/TFrmDefinicionLimite.h"
#include "master_data/TFrmEmisoresRelacionados.h"
#include "master_data/TFrmIngresoAntEmisor.h"
#include "master_data/TFrmIngresoDefLimite.h"
#include "master_data/TFrmIngresoTipoLimites.h"
#include "master_data/TFrmInputAccCuotas.h"
#include "master_data/TFrmInputSeries.h"
#include "master_data/TFrmInscripciones.h"
#include "master_data/TFrmTipoLimites.h"

using namespace Qt::Literals::StringLiterals;
using test::openWindow;

namespace {

const TDateTime kVersionStart = core::EncodeDate(2024, 1, 1);

// An entry dialog edits a table of its owner window: both live in the holder.
struct LimitTablesHolder : QWidget {
    master_data::LimitTables tables;
};
struct MembersHolder : QWidget {
    core::MemTable members;
};

test::OpenedWindow limitEntryDialog() {
    auto holder = std::make_unique<LimitTablesHolder>();
    holder->tables.detail.append();
    QWidget* dialog = new master_data::TFrmIngresoDefLimite(
        holder->tables, master_data::LimitKey{u"LIM-INV"_s, u"LIM01"_s, kVersionStart}, true, holder.get());
    return {std::move(holder), dialog};
}

test::OpenedWindow memberEntryDialog() {
    auto holder = std::make_unique<MembersHolder>();
    master_data::defineRtprMembers(holder->members);
    holder->members.append();
    QWidget* dialog =
        new master_data::TFrmIngresoTipoLimites(holder->members, false, true, kVersionStart, holder.get());
    return {std::move(holder), dialog};
}

class WindowTrees : public test::MasterDataTest {};

TEST_F(WindowTrees, EachWindowBuildsTheWidgetsItShows) {
    test::expectWindowTrees(
        u"master_data"_s, {
                              {"TFrmAccCuotas_Suscritas", openWindow<master_data::TFrmAccCuotas_Suscritas>},
                              {"TFrmInscripciones", openWindow<master_data::TFrmInscripciones>},
                              {"TFrmDatosCompania", openWindow<master_data::TFrmDatosCompania>},
                              {"TFrmEmisoresRelacionados", openWindow<master_data::TFrmEmisoresRelacionados>},
                              {"TFrmDefinicionLimite", openWindow<master_data::TFrmDefinicionLimite>},
                              {"TFrmTipoLimites", openWindow<master_data::TFrmTipoLimites>},
                              {"TFrmIngresoAntEmisor", openWindow<master_data::TFrmIngresoAntEmisor>},
                              {"TFrmInputAccCuotas", openWindow<master_data::TFrmInputAccCuotas>},
                              {"TFrmInputSeries", openWindow<master_data::TFrmInputSeries>},
                              {"TFrmIngresoDefLimite", limitEntryDialog},
                              {"TFrmIngresoTipoLimites", memberEntryDialog},
                          });
}

}  // namespace
