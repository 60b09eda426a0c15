// The tabs of the process window that open the windows of the test's data, adjustments and
// reports, most of them preset to the scenario part the window resolved.

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/fields/TypedField.h"
#include "session/shell/MenuCatalog.h"
#include "session/shell/MenuDispatch.h"
#include "tsa/annex4/TFrmAnexo4.h"
#include "tsa/annex4/TfrmAnexo4_reserva.h"
#include "tsa/params/ExternalFlowLoads.h"
#include "tsa/params/ExternalFlowMaintainers.h"
#include "tsa/params/PrepaymentWindows.h"
#include "tsa/params/RateWindows.h"
#include "tsa/params/RatesByTicker.h"
#include "tsa/params/SpecialClassification.h"
#include "tsa/params/ValidatorByFolio.h"
#include "tsa/params/WriteOffWindows.h"
#include "tsa/process/TFrm_ProcesoNuevoTSA.h"
#include "tsa/reports/TFrmResumidos.h"
#include "tsa/reports/TFrm_Duration_VDT.h"
#include "tsa/selection/TFrmSeleccionActivos.h"

namespace {

using Abridor = TFrm_ProcesoNuevoTSA::Abridor;

template <class Ventana>
std::function<QWidget*(const QString&)> conCodigo() {
    return [](const QString& codigo) {
        auto* v = new Ventana;
        v->setCode(codigo);
        return v;
    };
}

template <class Ventana>
std::function<QWidget*(const QString&)> sinCodigo() {
    return [](const QString&) { return new Ventana; };
}

// Each tab: its groups, each with its buttons; a button with several entries shows them as a menu.
struct Boton {
    QString texto;
    QList<Abridor> entradas;  // one: the button opens it
};
struct Grupo {
    QString titulo;
    QList<Boton> botones;
};
struct Pagina {
    QString titulo;
    QList<Grupo> grupos;
};
Abridor ventana(const QString& opcion, const char* formName, QSize size, const QString* escenario,
                std::function<QWidget*(const QString&)> crea, const char* contexto = "") {
    return Abridor{opcion,          QString::fromLatin1(formName), size, escenario,
                   std::move(crea), QString::fromLatin1(contexto)};
}

QList<Pagina> paginasDeAbridores(TFrm_ProcesoNuevoTSA& w) {
    using namespace tsa::params;
    return {
        {QStringLiteral("Datos Proceso"),
         {{QStringLiteral("Datos Compañia"),
           {{QStringLiteral("Reserva Técnica / Patrimonio de Riesgo"),
             {ventana(QStringLiteral("Reserva Técnica / Patrimonio de Riesgo"), "frmAnexo4_reserva", {},
                      nullptr,
                      [&w](const QString&) {
                          return static_cast<QWidget*>(new tsa::annex4::TfrmAnexo4_reserva(
                              session::fields::dateOf(w.Fecha_Proceso).value_or(0)));
                      })}},
            {QStringLiteral("Flujos de Activos"),
             {ventana(QStringLiteral("Proceso de Carga automática"), "Frm_CargaDatosBienesRaices",
                      QSize(570, 117), nullptr, sinCodigo<TFrm_CargaDatosBienesRaices>()),
              ventana(QStringLiteral("Mantenedor de Flujos de Activos"), "Frm_MantenedorBienesRaices",
                      QSize(500, 234), &w.sEscenario_Act, conCodigo<TFrm_MantenedorBienesRaices>())}},
            {QStringLiteral("Flujos de Pasivos"),
             {ventana(QStringLiteral("Proceso de Carga automática"), "Frm_CargaDatosPasivos", QSize(570, 117),
                      nullptr, sinCodigo<TFrm_CargaDatosPasivos>()),
              ventana(QStringLiteral("Mantenedor de Flujos de Pasivos"), "Frm_MantenedorDatosPasivos",
                      QSize(428, 263), &w.sEscenario_Pas, conCodigo<TFrm_MantenedorDatosPasivos>())}}}},
          {QStringLiteral("Datos Mercado"),
           {{QStringLiteral("Tasa Reinversión"),
             {ventana(QStringLiteral("Tasa Reinversión"), "frmTasa_Reinversion_Anos", QSize(443, 311),
                      &w.sEscenario_TRe, conCodigo<TfrmTasa_Reinversion_Anos>())}},
            {QStringLiteral("Tasa Mercado LH"),
             {ventana(QStringLiteral("Tasa Mercado LH"), "Frm_TasaMercadoLetras", {}, &w.sEscenario_Act,
                      conCodigo<TFrm_TasaMercadoLetras>())}},
            {QStringLiteral("Tasa Mercado MH"),
             {ventana(QStringLiteral("Tasa Mercado MH"), "Frm_TasaPromedioOtorgamiento", QSize(481, 300),
                      &w.sEscenario_Act, conCodigo<TFrm_TasaPromedioOtorgamiento>())}},
            {QStringLiteral("Tasa Clausula de Prepago"),
             {ventana(QStringLiteral("Tasa Clausula de Prepago"), "Frm_PrecioTasaPorNemotecnico",
                      QSize(742, 366), &w.sEscenario_Act, conCodigo<TFrm_PrecioTasaPorNemotecnico>())}}}}}},
        {QStringLiteral("Definición Ajustes"),
         {{QStringLiteral("Ajustes Normativos"),
           {{QStringLiteral("Castigos por Default"),
             {ventana(QStringLiteral("Instrumentos en Default General"), "Frm_DefaultInstrumento",
                      QSize(357, 327), &w.sEscenario_Cre, conCodigo<TFrm_DefaultInstrumento>()),
              ventana(QStringLiteral("Default General (clasificaciones de Riesgo)"), "Frm_CastigoDefault",
                      QSize(369, 300), &w.sEscenario_Cre, conCodigo<TFrm_CastigoDefault>()),
              ventana(QStringLiteral("Default Gral Clasif/Duration"), "Frm_Castigo_Duration_New", {},
                      &w.sEscenario_Cre, conCodigo<TFrm_Castigo_Duration_New>()),
              ventana(QStringLiteral("Morosidad"), "Frm_CastigoMorosidad", QSize(423, 300), &w.sEscenario_Cre,
                      conCodigo<TFrm_CastigoMorosidad>()),
              ventana(QStringLiteral("Matriz Deuda Garantia MH"), "Frm_MatrizDeudaGarantia", QSize(481, 300),
                      &w.sEscenario_Cre, conCodigo<TFrm_MatrizDeudaGarantia>(), "TSA")}},
            {QStringLiteral("Castigos por Prepago"),
             {ventana(QStringLiteral("Instrumentos en Prepago General"), "Frm_PrepagoInstrumento",
                      QSize(378, 326), &w.sEscenario_Pre, conCodigo<TFrm_PrepagoInstrumento>()),
              ventana(QStringLiteral("Castigo Prepago General segun Delta Tasa y Meses restantes al Prepago"),
                      "Frm_PrepagoGeneralDeltaTasaMeses", QSize(590, 300), &w.sEscenario_Pre,
                      conCodigo<TFrm_PrepagoGeneralDeltaTasaMeses>()),
              ventana(QStringLiteral("Matriz de Prepago por Saldo Insoluto"), "Frm_PrepagoSaldoInsoluto",
                      QSize(375, 369), &w.sEscenario_Pre, conCodigo<TFrm_PrepagoSaldoInsoluto>()),
              ventana(QStringLiteral("Matriz de Prepagos por Monto Promedio de créditos"),
                      "Frm_PrepagoPromedioEmision", QSize(434, 430), &w.sEscenario_Pre,
                      conCodigo<TFrm_PrepagoPromedioEmision>()),
              ventana(QStringLiteral("Clasificación para Tasa de Prepago Especiales"),
                      "Frm_CastigoPorClasificacionNemotecnico", QSize(506, 318), &w.sEscenario_Pre,
                      conCodigo<TFrm_CastigoPorClasificacionNemotecnico>())}}}}}},
        {QStringLiteral("Informes"),
         {{QStringLiteral("Otros Informes"),
           {{QStringLiteral("Validador por Folio"),
             {ventana(QStringLiteral("Validador por Folio"), "FrmGestionTSA", QSize(713, 472), nullptr,
                      sinCodigo<TFrmGestionTSA>())}},
            {QStringLiteral("Informe Resumen TSA"),
             {ventana(QStringLiteral("Informe Resumen TSA"), "Frm_Resumidos", QSize(460, 220), nullptr,
                      sinCodigo<tsa::TFrmResumidos>())}},
            {QStringLiteral("Duration para VDT"),
             {ventana(QStringLiteral("Duration para VDT"), "Frm_Duration_VDT", QSize(410, 167), nullptr,
                      [&w](const QString&) {
                          auto* v = new tsa::TFrm_Duration_VDT;
                          v->Fecha_Proceso->setText(w.Fecha_Proceso->text());
                          return static_cast<QWidget*>(v);
                      })}}}}}},
    };
}

}  // namespace

void TFrm_ProcesoNuevoTSA::muestra(QWidget* ventana, QSize size) {
    session::showBeside(this, ventana, size);
}

// Brings an open window of that name forward, or creates it.
void TFrm_ProcesoNuevoTSA::abreVentana(const Abridor& a) {
    const QString codigo = a.escenario != nullptr ? *a.escenario : QString();
    session::MenuEntry entrada;
    entrada.name = a.formName;
    entrada.caption = a.opcion;
    entrada.formName = a.formName;
    entrada.size = a.size;
    entrada.create = [&a, codigo] { return a.crea(codigo); };
    const QString antes = DM_Variables_Menu().sLlamado_Desde;
    if (!a.contexto.isEmpty())
        DM_Variables_Menu().sLlamado_Desde = a.contexto;
    if (QMdiArea* area = session::mdiAreaOf(this)) {
        session::openMenuEntry(*area, entrada);
    } else {
        QWidget* abierta = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == a.formName && w->isVisible())
                abierta = w;
        if (abierta != nullptr) {
            abierta->raise();
        } else {
            muestra(entrada.create(), a.size);
        }
    }
    if (!a.contexto.isEmpty())
        DM_Variables_Menu().sLlamado_Desde = antes;
}

void TFrm_ProcesoNuevoTSA::construyeAbridores() {
    for (const Pagina& p : paginasDeAbridores(*this)) {
        auto* pagina = new QWidget(PageControl);
        auto* lp = new QVBoxLayout(pagina);
        for (const Grupo& g : p.grupos) {
            auto* grupo = new QGroupBox(g.titulo, pagina);
            auto* lg = new QVBoxLayout(grupo);
            for (const Boton& b : g.botones)
                lg->addWidget(botonAbridor(grupo, b.texto, b.entradas));
            lp->addWidget(grupo);
        }
        // "Seleccion de Activos" sits with the company's data.
        if (p.titulo == u"Datos Proceso") {
            auto* seleccion = new QPushButton(QStringLiteral("Seleccion de Activos"), pagina);
            seleccion->setObjectName(QStringLiteral("Btn_Seleccion_Activos"));
            lp->insertWidget(1, seleccion);
            connect(seleccion, &QPushButton::clicked, this, &TFrm_ProcesoNuevoTSA::Btn_SeleccionActivosClick);
        }
        if (p.titulo == u"Informes")
            agregaAnexo4(pagina, lp);
        lp->addStretch();
        PageControl->addTab(pagina, p.titulo);
    }
}

QPushButton* TFrm_ProcesoNuevoTSA::botonAbridor(QWidget* grupo, const QString& texto,
                                                const QList<Abridor>& entradas) {
    auto* boton = new QPushButton(texto, grupo);
    boton->setObjectName(QStringLiteral("Btn_") + texto);
    if (entradas.size() == 1) {
        abridores_.append({texto, entradas.first()});
        connect(boton, &QPushButton::clicked, this, [this, opcion = texto] { abre(opcion); });
    } else {
        auto* menu = new QMenu(boton);
        menu->setObjectName(QStringLiteral("Menu_") + texto);
        for (const Abridor& a : entradas) {
            const QString opcion = texto + QLatin1Char('/') + a.opcion;
            abridores_.append({opcion, a});
            QAction* accion = menu->addAction(a.opcion);
            connect(accion, &QAction::triggered, this, [this, opcion] { abre(opcion); });
        }
        connect(boton, &QPushButton::clicked, this, [menu] { menu->popup(QCursor::pos()); });
    }
    return boton;
}

// The Annex 4 window lives in the reports tab, without its own date and process: it follows this
// window's.
void TFrm_ProcesoNuevoTSA::agregaAnexo4(QWidget* pagina, QVBoxLayout* layout) {
    auto* grupo = new QGroupBox(pagina);
    grupo->setObjectName(QStringLiteral("Grupo_Anexo4"));
    auto* lg = new QVBoxLayout(grupo);
    FrmAnexo4 = new tsa::annex4::TFrmAnexo4(grupo);
    FrmAnexo4->setWindowFlags(Qt::Widget);
    FrmAnexo4->Panel_Datos->setVisible(false);
    FrmAnexo4->Button2->setVisible(false);
    FrmAnexo4->setMinimumSize(483, 240);
    lg->addWidget(FrmAnexo4);
    layout->addWidget(grupo);
    // Whether the run's flows carry their reinvestment rate.
    try {
        core::Query q(dmBaseDatos().Conexion_BaseDatos);
        q.exec(esCbr() ? QStringLiteral("SELECT tasa_reinversion FROM YQ_RES_FLUJOS_PROCRES WHERE 1 = 0")
                       : QStringLiteral("SELECT tasa_reinversion FROM YQ_SUP_TSA_FLUJOS_RES WHERE 1 = 0"));
        FrmAnexo4->bexiste_reinversion = true;
    } catch (const core::DbError&) {
        FrmAnexo4->bexiste_reinversion = false;
    }
    connect(Fecha_Proceso, &QLineEdit::textChanged, FrmAnexo4,
            [this](const QString& t) { FrmAnexo4->EdfechaProceso->setText(t); });
    connect(ed_Cod_proceso, &QComboBox::editTextChanged, FrmAnexo4,
            [this](const QString& t) { FrmAnexo4->ed_Cod_proceso->setEditText(t); });
}

bool TFrm_ProcesoNuevoTSA::abre(const QString& opcion) {
    for (const auto& [nombre, a] : abridores_) {
        if (nombre != opcion)
            continue;
        abreVentana(a);
        return true;
    }
    return false;
}

void TFrm_ProcesoNuevoTSA::Btn_SeleccionActivosClick() {
    TDateTime fecha = 0;
    if (!fechaYCodigo(fecha))
        return;
    DM_Global_Var().sCarteraTSA = QStringLiteral("CONSOLIDA");
    DM_Global_Var().dFechaCierreTSA = fecha;
    muestra(new TFrmSeleccionActivos, QSize(916, 506));  // a new window each time
}
