#include "circular1835/auto/AutomaticRunDriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <initializer_list>
#include <memory>
#include <type_traits>

#include "circular1835/b1/TFrmGeneracionb1.h"
#include "circular1835/b2/TFrmGeneracionb2.h"
#include "circular1835/b3_b4_b6/TFrmGeneracionb3.h"
#include "circular1835/b3_b4_b6/TFrmgeneracionb4.h"
#include "circular1835/b3_b4_b6/TFrmgeneracionb6.h"
#include "circular1835/b5/TFrmGeneracionb5.h"
#include "circular1835/b7/TFrmGeneracionB7.h"
#include "circular1835/b8_b11/TFrmGeneracionB8.h"
#include "circular1835/b8_b11/TFrmGeneracionb10.h"
#include "circular1835/b8_b11/TFrmgeneracionb11.h"
#include "core/DateTime.h"
#include "session/DM_Global_Var.h"
#include "session/shell/RunningForm.h"

namespace circular1835::automatic {

namespace {

using generator::GeneratorWindow;

void feedWindow(GeneratorWindow& w, const RunInputs& in, bool custodia) {
    w.Fecha_Proceso->setText(in.fechaCierre);
    w.Combo_Cartera->setEditText(in.cartera);
    // Ticked without its click: the window uses the run's own consolidated selection.
    w.CheckBoxConsolida->setChecked(true);
    w.DirectoryEdit1->setText(in.directorio);
    if (custodia && w.Ed_Custodiable) {
        w.Ed_Custodiable->setEditText(in.custodiable);
        w.Ed_Excepciones->setEditText(in.excepcion);
        w.Ed_NoCustodiable->setEditText(in.noCustodiable);
    }
}

// The period of files B9 and B10 runs from the first day of the closing's month.
void feedB9B10(TFrmGeneracionb10& w, Phase phase, const RunInputs& in) {
    DM_Global_Var().sTituloCierre = phase == Phase::Lectura
                                        ? QStringLiteral("Procesando Archivo B9 y B10 (1835)")
                                        : QStringLiteral("Generando Archivo ");
    const QDate cierre = QDate::fromString(in.fechaCierre.trimmed(), QStringLiteral("dd/MM/yyyy"));
    w.Ed_FechaInicial->setText(
        cierre.isValid() ? QDate(cierre.year(), cierre.month(), 1).toString(QStringLiteral("dd/MM/yyyy"))
                         : QString());
    w.Chk_MHCleas->setChecked(true);
}

template <class W>
EntryResult drive(int entry, Phase phase, const RunInputs& in, const WindowHook& hook, void (W::*lectura)(),
                  void (W::*generacion)()) {
    auto w = std::make_unique<W>();
    // A window that could not read its set-up would run on partial options: the file fails.
    if (w->setUpFailed())
        return {};
    // The file's window runs its steps inside the automatic run's hold on the session.
    const session::RunningForm::Drives driven(*w);
    DM_Global_Var().bCierre = true;
    if constexpr (std::is_same_v<W, TFrmGeneracionb10>)
        feedB9B10(*w, phase, in);
    feedWindow(*w, in, runEntries()[static_cast<size_t>(entry)].custodia);
    if (hook)
        hook(entry, phase, *w);
    w->pasos().clear();
    (w.get()->*(phase == Phase::Lectura ? lectura : generacion))();
    EntryResult result;
    result.terminado = w->pasos().succeeded();
    // A write step that did not end lists why there (a value too wide for its field): the run's
    // list takes those rows too.
    const RunEntry& e = runEntries()[static_cast<size_t>(entry)];
    if (e.copiaErrores && (phase == Phase::Lectura || (!result.terminado && !e.escribeAlLeer)))
        result.errores = w->T_Paradox.rows();
    return result;
}

constexpr unsigned entriesOf(std::initializer_list<int> entries) {
    unsigned bits = 0;
    for (int e : entries)
        bits |= 1u << e;
    return bits;
}

}  // namespace

const std::array<RunEntry, kRunEntries>& runEntries() {
    // B4 reads B1's work rows; B5 those of B1, B2 and B4; B6 refreshes its register from those of
    // B1 and B2; B8 sums those of B1 to B7; B9 and B10 describe the series of B1's.
    static const std::array<RunEntry, kRunEntries> entries{{
        {QStringLiteral("Archivo B1"), QStringLiteral("B1: "), true, true},
        {QStringLiteral("Archivo B2"), QStringLiteral("B2: "), true, true},
        {QStringLiteral("Archivo B3"), QStringLiteral("B3: "), true, true},
        {QStringLiteral("Archivo B4"), QStringLiteral("B4: "), false, true, entriesOf({0})},
        {QStringLiteral("Archivo B5"), QStringLiteral("B5: "), false, true, entriesOf({0, 1, 3})},
        {QStringLiteral("Archivo B6"), QStringLiteral("B6: "), false, true, entriesOf({0, 1})},
        {QStringLiteral("Archivo B7"), QStringLiteral("B7: "), false, true},
        {QStringLiteral("Archivo B8"), QStringLiteral("B8: "), false, true, entriesOf({0, 1, 2, 3, 4, 5, 6})},
        {QStringLiteral("Archivo B9 y B10"), QStringLiteral("B9 y B10: "), false, true, entriesOf({0}), true},
        {QStringLiteral("Archivo B11"), QStringLiteral("B11: "), false, false},
    }};
    return entries;
}

EntryResult runEntry(int entry, Phase phase, const RunInputs& in, const WindowHook& hook) {
    switch (entry) {
        case 0:
            return drive<TFrmGeneracionb1>(entry, phase, in, hook, &TFrmGeneracionb1::BtnLecturaClick,
                                           &TFrmGeneracionb1::BtnGeneraClick);
        case 1:
            return drive<TFrmGeneracionb2>(entry, phase, in, hook, &TFrmGeneracionb2::BtnLecturaClick,
                                           &TFrmGeneracionb2::BtnGeneraClick);
        case 2:
            return drive<TFrmGeneracionb3>(entry, phase, in, hook, &TFrmGeneracionb3::BTN_CalculoClick,
                                           &TFrmGeneracionb3::BtnGeneraClick);
        case 3:
            return drive<TFrmgeneracionb4>(entry, phase, in, hook, &TFrmgeneracionb4::BtnLecturaClick,
                                           &TFrmgeneracionb4::BtnGeneraClick);
        case 4:
            return drive<TFrmGeneracionb5>(entry, phase, in, hook, &TFrmGeneracionb5::BtnLecturaClick,
                                           &TFrmGeneracionb5::BtnGeneraClick);
        case 5:
            return drive<TFrmgeneracionb6>(entry, phase, in, hook, &TFrmgeneracionb6::BtnLecturaClick,
                                           &TFrmgeneracionb6::BtnGeneraClick);
        case 6:
            return drive<TFrmGeneracionB7>(entry, phase, in, hook, &TFrmGeneracionB7::BtnLecturaClick,
                                           &TFrmGeneracionB7::BtnGeneraClick);
        case 7:
            return drive<TFrmGeneracionB8>(entry, phase, in, hook, &TFrmGeneracionB8::BtnLecturaClick,
                                           &TFrmGeneracionB8::BtnGeneraClick);
        case 8:
            // One step reads and writes both files, in either phase.
            return drive<TFrmGeneracionb10>(entry, phase, in, hook, &TFrmGeneracionb10::BtnGeneraClick,
                                            &TFrmGeneracionb10::BtnGeneraClick);
        default:
            return drive<TFrmgeneracionb11>(entry, phase, in, hook, &TFrmgeneracionb11::BtnLecturaClick,
                                            &TFrmgeneracionb11::BtnGeneraClick);
    }
}

}  // namespace circular1835::automatic
