#pragma once
// The Annex 4 window: the date and process of an adequacy-test run, the table to produce, and its
// sheet of the workbook or its XML file; the reserves and equity of the date are kept from it.

#include <QWidget>
#include <functional>

#include "core/db/MemTable.h"
#include "tsa/annex4/Anexo4Datos.h"
#include "tsa/annex4/Anexo4Libro.h"
#include "tsa/annex4/Anexo4Xml.h"
#include "tsa/annex4/TablaClasificacionRiesgo.h"

#include "core/QtForward.h"

namespace tsa::annex4 {

class TFrmAnexo4 : public QWidget {
    Q_OBJECT
  public:
    explicit TFrmAnexo4(QWidget* parent = nullptr);

    QFrame* Panel_Datos = nullptr;
    QLineEdit* EdfechaProceso = nullptr;
    QLabel* Label_Proceso = nullptr;
    QComboBox* ed_Cod_proceso = nullptr;
    QButtonGroup* RadioGroup1 = nullptr;
    QPushButton* Button4 = nullptr;  // "Datos"
    QPushButton* Button3 = nullptr;  // "XML"
    QPushButton* Button1 = nullptr;  // "Excel"
    QPushButton* Button2 = nullptr;  // "Salir"
    QLabel* Lbl_Registro = nullptr;

    Anexo4Datos datos;
    TablaClasificacionRiesgo tablaClasificacion{datos};
    Anexo4Libro libro{datos, tablaClasificacion};
    Anexo4Xml xml{datos};
    QString sEscenario_Act, sEscenario_Pas, sEmpresa_Auditora;
    bool bexiste_reinversion = false;
    QString sArchivo_Excel;

    static bool cbrMode();
    // The run's inputs as the window holds them.
    Anexo4Args args() const;
    void setItem(int item);
    bool genera_datos(double flag);
    void ed_Cod_procesoChange();
    void RadioGroup1Click();
    // "Excel": the chosen table's sheet; false when nothing was written.
    bool Button1Click();
    // "XML": the chosen table's file where the user saves it; false when none was written.
    bool Button3Click();
    void Button4Click();
    void imprime_informe();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // Gathers the chosen table's data, then runs the step with "Excel" and "XML" disabled; false
    // when the step wrote nothing.
    bool conDatos(double flag, const std::function<bool()>& paso);
    bool shown_ = false;
};

}  // namespace tsa::annex4
