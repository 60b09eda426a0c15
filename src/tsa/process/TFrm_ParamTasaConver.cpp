#include "tsa/process/TFrm_ParamTasaConver.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "core/Ui.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/TransactionGuard.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"
#include "session/fields/NumberText.h"
#include "session/fields/TypedField.h"
#include "session/register/LookupField.h"

namespace {

const QString kProceso = QStringLiteral("CIR-188");
const QString kTitulo = QStringLiteral("Parametros TSA");
const QString kMonedas = QStringLiteral(
    "SELECT Cod_Moneda FROM YQ_SYS_MONEDAS WHERE Tipo_Moneda IN ('M', 'I') ORDER BY Cod_Moneda");
const QString kTasas =
    QStringLiteral("SELECT Cod_Moneda FROM YQ_SYS_MONEDAS WHERE Tipo_Moneda = 'T' ORDER BY Cod_Moneda");

core::Database& db() {
    return dmBaseDatos().Conexion_BaseDatos;
}

// Replaces the rows of one parameter of the process with the values given, inside the caller's
// transaction.
void reemplaza(const QString& parametro, const QStringList& valores) {
    core::Query q(db());
    q.prepare(QStringLiteral("DELETE FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = :p AND Parametro = :n"));
    q.bind(QStringLiteral(":p"), kProceso);
    q.bind(QStringLiteral(":n"), parametro);
    q.exec();
    q.prepare(
        QStringLiteral("INSERT INTO YQ_SYS_PARAM_PROCESO (Proceso, Parametro, Valor) VALUES (:p, :n, :v)"));
    for (const QString& v : valores) {
        q.bindAll(
            {{QStringLiteral(":p"), kProceso}, {QStringLiteral(":n"), parametro}, {QStringLiteral(":v"), v}});
        q.exec();
    }
}

// "##.##": at most two decimals, none shown when the number is whole.
QString tasaTexto(double v) {
    return session::fields::numberText(std::round(v * 100) / 100);
}

}  // namespace

TFrm_ParamTasaConver::TFrm_ParamTasaConver(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Frm_ParamTasaConver"));
    setWindowTitle(kTitulo);
    using session::reg::lookupField;
    auto* raiz = new QVBoxLayout(this);

    auto* proceso = new QFormLayout;
    Mon_Proces =
        lookupField(this, QStringLiteral("Mon_Proces"), QStringLiteral("Moneda/Indice Proceso"), kTitulo);
    proceso->addRow(QStringLiteral("Moneda / Indice Proceso:"), Mon_Proces);
    raiz->addLayout(proceso);

    auto* proyeccion = new QGroupBox(QStringLiteral("Conversiones de flujos segun proyección"), this);
    auto* fp = new QFormLayout(proyeccion);
    CheckUtilizaProy =
        new QCheckBox(QStringLiteral("Utiliza Proyección de conversión para flujos"), proyeccion);
    CheckUtilizaProy->setObjectName(QStringLiteral("CheckUtilizaProy"));
    fp->addRow(CheckUtilizaProy);
    Mon_Conver =
        lookupField(proyeccion, QStringLiteral("Mon_Conver"), QStringLiteral("Moneda a Convertir"), kTitulo);
    fp->addRow(QStringLiteral("Moneda a Convertir"), Mon_Conver);
    auto* bench = new QGroupBox(QStringLiteral("Parametros para conversión"), proyeccion);
    auto* fb = new QFormLayout(bench);
    BCU5 = lookupField(bench, QStringLiteral("BCU5"), QStringLiteral("Tasa Para BCU5"), kTitulo);
    BCP5 = lookupField(bench, QStringLiteral("BCP5"), QStringLiteral("Tasa Para BCP5"), kTitulo);
    BCU10 = lookupField(bench, QStringLiteral("BCU10"), QStringLiteral("Tasa Para BCU10"), kTitulo);
    BCP10 = lookupField(bench, QStringLiteral("BCP10"), QStringLiteral("Tasa Para BCP10"), kTitulo);
    fb->addRow(QStringLiteral("Tasa para BCU5"), BCU5);
    fb->addRow(QStringLiteral("Tasa para BCP5"), BCP5);
    fb->addRow(QStringLiteral("Tasa para BCU10"), BCU10);
    fb->addRow(QStringLiteral("Tasa para BCP10"), BCP10);
    fp->addRow(bench);
    raiz->addWidget(proyeccion);

    auto* cambio = new QGroupBox(
        QStringLiteral("Conversiones de flujos segun valor de cambio a fecha de proceso"), this);
    auto* lc = new QVBoxLayout(cambio);
    wwDBGrid1 = new QTableWidget(0, 3, cambio);
    wwDBGrid1->setObjectName(QStringLiteral("wwDBGrid1"));
    wwDBGrid1->setHorizontalHeaderLabels(
        {QStringLiteral("PROCESO"), QStringLiteral("PARAMETRO"), QStringLiteral("VALOR")});
    wwDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    wwDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    wwDBGrid1->horizontalHeader()->setStretchLastSection(true);
    lc->addWidget(wwDBGrid1);
    auto* nota = new QLabel(
        QStringLiteral("Para todo titulo expresado en monedas o índices distintos a los detallados. No "
                       "se consideraran sus flujos, sino que solamente su valor de mercado en el "
                       "primer tramo."),
        cambio);
    nota->setWordWrap(true);
    lc->addWidget(nota);
    auto* botonesLista = new QHBoxLayout;
    const auto boton = [this](QLayout* l, const QString& nombre, const QString& texto) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(nombre);
        l->addWidget(b);
        return b;
    };
    BTN_Insertar = boton(botonesLista, QStringLiteral("BTN_Insertar"), QStringLiteral("Insertar"));
    BTN_Eliminar = boton(botonesLista, QStringLiteral("BTN_Eliminar"), QStringLiteral("Eliminar"));
    confirmar = boton(botonesLista, QStringLiteral("confirmar"), QStringLiteral("Confirmar"));
    BTN_Cancelar = boton(botonesLista, QStringLiteral("BTN_Cancelar"), QStringLiteral("Cancela"));
    lc->addLayout(botonesLista);
    raiz->addWidget(cambio);

    auto* reinversion = new QGroupBox(QStringLiteral("Tasa Reinversión TSA"), this);
    auto* fr = new QFormLayout(reinversion);
    EdPorcentaje = new QLineEdit(reinversion);
    EdPorcentaje->setObjectName(QStringLiteral("EdPorcentaje"));
    session::fields::makeNumber(EdPorcentaje, QStringLiteral("Valor Tasa"));
    auto* tasa = new QHBoxLayout;
    tasa->addWidget(EdPorcentaje);
    tasa->addWidget(new QLabel(QStringLiteral("%"), reinversion));
    fr->addRow(QStringLiteral("Valor Tasa"), tasa);
    EdTasaBase = lookupField(reinversion, QStringLiteral("EdTasaBase"), QStringLiteral("Tasa Base"), kTitulo);
    fr->addRow(QStringLiteral("Tasa Base"), EdTasaBase);
    raiz->addWidget(reinversion);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    Button1 = boton(botones, QStringLiteral("Button1"), QStringLiteral("Acepta"));
    Button2 = boton(botones, QStringLiteral("Button2"), QStringLiteral("Salir"));
    raiz->addLayout(botones);

    connect(CheckUtilizaProy, &QCheckBox::clicked, this, &TFrm_ParamTasaConver::CheckUtilizaProyClick);
    connect(BTN_Insertar, &QPushButton::clicked, this, &TFrm_ParamTasaConver::BTN_InsertarClick);
    connect(BTN_Eliminar, &QPushButton::clicked, this, &TFrm_ParamTasaConver::BTN_EliminarClick);
    connect(confirmar, &QPushButton::clicked, this, &TFrm_ParamTasaConver::confirmarClick);
    connect(BTN_Cancelar, &QPushButton::clicked, this, &TFrm_ParamTasaConver::BTN_CancelarClick);
    connect(Button1, &QPushButton::clicked, this, &TFrm_ParamTasaConver::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QWidget::close);
    setAttribute(Qt::WA_DeleteOnClose);
}

QList<QComboBox*> TFrm_ParamTasaConver::conversion() const {
    return {Mon_Conver, BCU5, BCP5, BCU10, BCP10};
}

void TFrm_ParamTasaConver::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FormShow();
    FormActivate();
}

void TFrm_ParamTasaConver::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Coming back to the window shows what is stored, not what was typed and left.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        FormActivate();
}

void TFrm_ParamTasaConver::FormActivate() {
    try {
        using session::reg::fillLookup;
        fillLookup(Mon_Proces, kMonedas);
        fillLookup(Mon_Conver, kMonedas);
        for (QComboBox* c : {BCU5, BCP5, BCU10, BCP10, EdTasaBase})
            fillLookup(c, kTasas);
        const QList<std::pair<QString, QComboBox*>> campos{{QStringLiteral("Mon_Conver"), Mon_Conver},
                                                           {QStringLiteral("Mon_Proces"), Mon_Proces},
                                                           {QStringLiteral("BCP5"), BCP5},
                                                           {QStringLiteral("BCU5"), BCU5},
                                                           {QStringLiteral("BCP10"), BCP10},
                                                           {QStringLiteral("BCU10"), BCU10}};
        for (const auto& [clave, campo] : campos) {
            QString valor;
            if (DM_Comun().Busca_param_proceso(kProceso, clave, valor))
                campo->setEditText(valor.trimmed());
        }
        QString valor;
        const bool proyecta = DM_Comun().Busca_param_proceso(kProceso, QStringLiteral("Utiliza_Pr"), valor) &&
                              valor.trimmed() == QLatin1String("S");
        CheckUtilizaProy->setChecked(proyecta);
        CheckUtilizaProyClick();
        double porcentaje = 3;  // the test's reinvestment rate when none is stored
        if (DM_Comun().Busca_param_proceso(kProceso, QStringLiteral("PORCENTAJE"), valor)) {
            bool ok = false;
            const double leido = QLocale().toDouble(valor.trimmed(), &ok);
            if (ok)
                porcentaje = leido;
        }
        EdPorcentaje->setText(tasaTexto(porcentaje));
        if (DM_Comun().Busca_param_proceso(kProceso, QStringLiteral("TASA_BASE"), valor)) {
            EdTasaBase->setEditText(valor.trimmed());
        }
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

void TFrm_ParamTasaConver::FormShow() {
    wwDBGrid1->setRowCount(0);
    filaEditada_ = -1;
    codigoFila_ = nullptr;
    try {
        core::Query q(db());
        q.prepare(
            QStringLiteral("SELECT Proceso, Parametro, Valor FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = :p"
                           " AND Parametro = 'MON_ADIC' ORDER BY Valor"));
        q.bind(QStringLiteral(":p"), kProceso);
        q.exec();
        while (q.next()) {
            const int r = wwDBGrid1->rowCount();
            wwDBGrid1->insertRow(r);
            for (int c = 0; c < 3; ++c)
                wwDBGrid1->setItem(r, c, new QTableWidgetItem(q.asString(c).trimmed()));
        }
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

void TFrm_ParamTasaConver::CheckUtilizaProyClick() {
    const bool proyecta = CheckUtilizaProy->isChecked();
    for (QComboBox* c : conversion()) {
        if (!proyecta)
            c->setEditText(QString());
        c->setEnabled(proyecta);
    }
}

void TFrm_ParamTasaConver::BTN_InsertarClick() {
    if (editando())
        return;
    filaEditada_ = wwDBGrid1->rowCount();
    wwDBGrid1->insertRow(filaEditada_);
    wwDBGrid1->setItem(filaEditada_, 0, new QTableWidgetItem(kProceso));
    wwDBGrid1->setItem(filaEditada_, 1, new QTableWidgetItem(QStringLiteral("MON_ADIC")));
    codigoFila_ =
        session::reg::lookupField(wwDBGrid1, QStringLiteral("VALOR"), QStringLiteral("Moneda"), kTitulo);
    try {
        session::reg::fillLookup(codigoFila_, kMonedas);
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
    wwDBGrid1->setCellWidget(filaEditada_, 2, codigoFila_);
    wwDBGrid1->setCurrentCell(filaEditada_, 2);
}

void TFrm_ParamTasaConver::BTN_CancelarClick() {
    if (!editando())
        return;
    wwDBGrid1->removeRow(filaEditada_);
    filaEditada_ = -1;
    codigoFila_ = nullptr;
}

void TFrm_ParamTasaConver::confirmarClick() {
    if (!editando())
        return;
    const QString codigo = session::reg::lookupCode(codigoFila_, QStringLiteral("Moneda"), kTitulo);
    const int fila = filaEditada_;
    wwDBGrid1->removeCellWidget(fila, 2);
    codigoFila_ = nullptr;
    filaEditada_ = -1;
    if (codigo.isEmpty()) {
        wwDBGrid1->removeRow(fila);
    } else {
        wwDBGrid1->setItem(fila, 2, new QTableWidgetItem(codigo));
    }
    Actualiza_Tabla_Fisica();
}

void TFrm_ParamTasaConver::BTN_EliminarClick() {
    const int fila = wwDBGrid1->currentRow();
    if (editando() || fila < 0 || !wwDBGrid1->item(fila, 0) || wwDBGrid1->item(fila, 0)->text().isEmpty())
        return;
    if (!core::ui().question(windowTitle(), QStringLiteral("¡Desea eliminar el registro?"), false))
        return;
    wwDBGrid1->removeRow(fila);
    Actualiza_Tabla_Fisica();
}

QStringList TFrm_ParamTasaConver::monedasAdicionales() const {
    QStringList valores;
    for (int r = 0; r < wwDBGrid1->rowCount(); ++r) {
        if (r == filaEditada_)
            continue;
        if (const QTableWidgetItem* i = wwDBGrid1->item(r, 2))
            valores << i->text();
    }
    return valores;
}

void TFrm_ParamTasaConver::Actualiza_Tabla_Fisica() {
    try {
        core::TransactionGuard guard(db());
        reemplaza(QStringLiteral("MON_ADIC"), monedasAdicionales());
        guard.commit();
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

void TFrm_ParamTasaConver::Button1Click() {
    using session::reg::lookupCode;
    const QString titulo = windowTitle();
    const QString proceso = lookupCode(Mon_Proces, QStringLiteral("Moneda/Indice Proceso"), kTitulo);
    if (proceso.isEmpty()) {
        core::ui().information(titulo, QStringLiteral("Debe Ingresar Moneda/Indice Proceso "));
        return;
    }
    const bool proyecta = CheckUtilizaProy->isChecked();
    QStringList conversiones;
    if (proyecta) {
        const QList<std::tuple<QComboBox*, QString, QString>> requeridos{
            {Mon_Conver, QStringLiteral("Moneda a Convertir"),
             QStringLiteral("Debe Ingresar Moneda a Convertir ")},
            {BCP5, QStringLiteral("Tasa Para BCP5"), QStringLiteral("Debe Ingresar Tasa para  BCP5")},
            {BCU5, QStringLiteral("Tasa Para BCU5"), QStringLiteral("Debe Ingresar Tasa para  BCU5")},
            {BCP10, QStringLiteral("Tasa Para BCP10"), QStringLiteral("Debe Ingresar Tasa para  BCP10")},
            {BCU10, QStringLiteral("Tasa Para BCU10"), QStringLiteral("Debe Ingresar Tasa para  BCU10")}};
        for (const auto& [campo, clase, mensaje] : requeridos) {
            if (lookupCode(campo, clase, kTitulo).isEmpty()) {
                core::ui().information(titulo, mensaje);
                return;
            }
        }
    } else {
        CheckUtilizaProyClick();
    }
    const QString base = lookupCode(EdTasaBase, QStringLiteral("Tasa Base"), kTitulo);
    if (base.isEmpty()) {
        core::ui().information(titulo, QStringLiteral("Debe Ingresar tasa Base para el calculo "));
        return;
    }
    if (!session::fields::checkField(EdPorcentaje, titulo))
        return;
    const double porcentaje = session::fields::numberOf(EdPorcentaje).value_or(0);
    if (porcentaje < 0 || porcentaje > 99) {
        core::ui().information(titulo, session::fields::refusalText(EdPorcentaje));
        EdPorcentaje->setFocus();
        return;
    }
    // Every parameter or none: the engine must never read a projection switch without its currency.
    try {
        core::TransactionGuard guard(db());
        const QList<std::pair<QString, QString>> valores{
            {QStringLiteral("Utiliza_Pr"), proyecta ? QStringLiteral("S") : QStringLiteral("N")},
            {QStringLiteral("Mon_Proces"), proceso},
            {QStringLiteral("Mon_Conver"), Mon_Conver->currentText().trimmed()},
            {QStringLiteral("BCP5"), BCP5->currentText().trimmed()},
            {QStringLiteral("BCU5"), BCU5->currentText().trimmed()},
            {QStringLiteral("BCP10"), BCP10->currentText().trimmed()},
            {QStringLiteral("BCU10"), BCU10->currentText().trimmed()},
            {QStringLiteral("PORCENTAJE"), QLocale().toString(porcentaje, 'g', 15)},
            {QStringLiteral("TASA_BASE"), base}};
        for (const auto& [clave, valor] : valores)
            reemplaza(clave, {valor});
        reemplaza(QStringLiteral("MON_ADIC"), monedasAdicionales());
        guard.commit();
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return;
    }
    close();
}

void TFrm_ParamTasaConver::closeEvent(QCloseEvent* event) {
    if (editando()) {
        if (!core::ui().question(windowTitle(),
                                 QStringLiteral("¡No se ha grabado la transaccion!\n") + windowTitle() +
                                     QStringLiteral("\n¿Desea Salir y perder los cambios?"),
                                 false)) {
            event->ignore();
            return;
        }
        BTN_CancelarClick();
    }
    QWidget::closeEvent(event);
}
