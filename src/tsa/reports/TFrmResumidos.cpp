#include "tsa/reports/TFrmResumidos.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/Ui.h"
#include "core/db/DbError.h"
#include "reports/export/RPreview.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/dmBaseDatos.h"
#include "session/fields/TypedField.h"
#include "session/shell/RunningForm.h"
#include "tsa/annex4/Anexo4Columns.h"
#include "tsa/reports/MonthGrid.h"
#include "tsa/reports/TsaSummary.h"

namespace tsa {

namespace {

const TablaResumen kTablas[] = {TablaResumen::Originales, TablaResumen::Estresados,
                                TablaResumen::ResumenOriginales, TablaResumen::ResumenEstresados,
                                TablaResumen::DetallesPrepagos};

}  // namespace

TFrmResumidos::TFrmResumidos(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Frm_Resumidos"));
    setWindowTitle(QStringLiteral("Informe Resumen TSA."));
    auto* layout = new QVBoxLayout(this);
    auto* fila = new QHBoxLayout;
    fila->addWidget(new QLabel(QStringLiteral("Fecha Proceso:"), this));
    EdfechaProceso =
        session::fields::dateField(this, QStringLiteral("EdfechaProceso"), QStringLiteral("Fecha Proceso"));
    fila->addWidget(EdfechaProceso);
    fila->addStretch();
    layout->addLayout(fila);
    auto* grupo = new QGroupBox(this);
    grupo->setObjectName(QStringLiteral("RadioGroup1"));
    auto* lg = new QVBoxLayout(grupo);
    RadioGroup1 = new QButtonGroup(this);
    const QStringList items{QStringLiteral("Flujos Originales"), QStringLiteral("Flujos Estresados"),
                            QStringLiteral("Resumen Flujos Originales"),
                            QStringLiteral("Resumen Flujos Estresados"),
                            QStringLiteral("Detalles de OMD sujetas a Prepagos")};
    for (int i = 0; i < items.size(); ++i) {
        auto* r = new QRadioButton(items[i], grupo);
        RadioGroup1->addButton(r, i);
        lg->addWidget(r);
    }
    layout->addWidget(grupo);
    Lbl_Registro = new QLabel(QStringLiteral("Tablas"), this);
    Lbl_Registro->setObjectName(QStringLiteral("Lbl_Registro"));
    layout->addWidget(Lbl_Registro);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    Button1 = new QPushButton(QStringLiteral("Procesa "), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Excel"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3 = new QPushButton(QStringLiteral("Salir"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    for (QPushButton* b : {Button1, Button2, Button3})
        botones->addWidget(b);
    layout->addLayout(botones);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, &QWidget::close);
}

bool TFrmResumidos::event(QEvent* e) {
    const bool r = QWidget::event(e);
    if (e->type() == QEvent::Show || e->type() == QEvent::WindowActivate)
        FormActivate();
    return r;
}

void TFrmResumidos::FormActivate() {
    try {
        QString defecto;
        if (DM_Comun().Busca_param_proceso(QStringLiteral("PROC-TSA"), QStringLiteral("P_DEFECTO"),
                                           defecto)) {
            DM_Global_Var().sTipo_Proceso_TSA = defecto.trimmed();
            return;
        }
        core::ui().information(
            windowTitle(),
            QStringLiteral("No existe proceso definido por defecto para TSA (PROC-TSA,P_DEFECTO)"));
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
    QTimer::singleShot(0, this, &QWidget::close);
}

bool TFrmResumidos::Button1Click() {
    const session::RunningForm running(*this);
    if (!running)
        return false;
    if (!session::fields::checkField(EdfechaProceso, windowTitle()))
        return false;
    const TDateTime fecha = session::fields::dateOf(EdfechaProceso).value_or(0);
    if (fecha == 0) {
        core::ui().information(windowTitle(), QStringLiteral("Fecha no valida"));
        return false;
    }
    const auto estado = [this](const QString& texto) {
        Lbl_Registro->setText(texto);
        QApplication::processEvents();
    };
    try {
        QList<AvisoResumen> avisos;
        const auto alto = Genera_Resumen_TSA(fecha, DM_Global_Var().sTipo_Proceso_TSA, estado, avisos);
        if (alto) {
            core::ui().information(alto->titulo.isEmpty() ? windowTitle() : alto->titulo, alto->texto);
            return false;
        }
        for (const AvisoResumen& a : avisos)
            core::ui().information(windowTitle(), a.texto);
        core::ui().information(windowTitle(), QStringLiteral("Proceso Finalizado ..."));
        return true;
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    } catch (const annex4::ColumnError& e) {
        core::ui().error(windowTitle(), e.text);
    } catch (const MonthGridError& e) {
        core::ui().error(windowTitle(), e.text);
    }
    return false;
}

bool TFrmResumidos::Button2Click() {
    // The export lets the window's events through: the window stays until it ends.
    const session::RunningForm run(*this);
    if (!run)
        return false;
    if (!session::fields::checkField(EdfechaProceso, windowTitle()))
        return false;
    const TDateTime fecha = session::fields::dateOf(EdfechaProceso).value_or(0);
    const QString titulo = QStringLiteral("Genera Anexo 4");
    if (fecha == 0) {
        core::ui().information(titulo, QStringLiteral("Fecha no valida"));
        return false;
    }
    const int opcion = RadioGroup1->checkedId();
    if (opcion < 0) {
        core::ui().information(titulo, QStringLiteral("Debe Ingresar Tabla a Generar"));
        return false;
    }
    try {
        if (dmBaseDatos()
                .Conexion_BaseDatos
                .scalar(QStringLiteral("SELECT COUNT(*) FROM YQ_SUP_TSA_RESUMEN WHERE FECHA_PROCESO = :f"),
                        {{QStringLiteral(":f"), core::ToQDate(fecha)}})
                .toInt() == 0) {
            core::ui().information(windowTitle(),
                                   QStringLiteral("No existe Proceso Generado para consultar ..."));
            return false;
        }
        Lbl_Registro->setText(QStringLiteral("Buscando Columnas de Activos... "));
        const TablaResumen tabla = kTablas[opcion];
        const QString estados[] = {QStringLiteral("Generando Tabla Originales... "),
                                   QStringLiteral("Generando Tabla de Estresados... "),
                                   QStringLiteral("Generando Tabla de Resumen Originales... "),
                                   QStringLiteral("Generando Tabla de Resumen Estresados... "),
                                   QStringLiteral("Generando Tabla de Detalles de OMD... ")};
        Lbl_Registro->setText(estados[opcion]);
        std::optional<core::MemTable> t;
        try {
            t = Tabla_Resumen(fecha, tabla);
        } catch (const core::MemTableError&) {
            core::ui().information(QStringLiteral("Creación de tabla Temporal Anexo Resumen"),
                                   QStringLiteral("Error al Crear Tabla Temporal"));
            return false;
        }
        if (!t)
            return false;
        RPreview().Genera_Excel_Table(*t, tituloResumen(tabla));
        return true;
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    } catch (const std::exception& error) {
        // A book that cannot be written says which and why.
        core::ui().error(windowTitle(), QString::fromStdString(error.what()));
    }
    return false;
}

}  // namespace tsa
