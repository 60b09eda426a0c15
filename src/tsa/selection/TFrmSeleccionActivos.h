#pragma once
// "Incluye OMD.": which positions of a portfolio, or of a consolidated set, take part in one
// adequacy-test process at one closing date, page by page, with the detail flag and an equity's
// percentage; "Aceptar" stores the marks. The calling window hands over the portfolio, date and
// process through DM_Global_Var.

#include <QWidget>
#include <array>

#include "tsa/selection/AssetSelection.h"

#include "core/QtForward.h"

namespace tsa {
class MarkedListModel;
class SelectionParameters;
}  // namespace tsa

class TFrmSeleccionActivos : public QWidget {
    Q_OBJECT
  public:
    explicit TFrmSeleccionActivos(QWidget* parent = nullptr);

    QComboBox* Cbo_Cartera = nullptr;
    QCheckBox* CheckBoxConsolida = nullptr;
    QLineEdit* Ed_Fecha_Cierre = nullptr;
    QLineEdit* edEmisor = nullptr;
    QLineEdit* edInstrumento = nullptr;
    QLineEdit* edSerie = nullptr;
    QLineEdit* edNemotecnico = nullptr;
    QLineEdit* edMoneda = nullptr;
    QPushButton* BTN_Seleccionar = nullptr;
    QPushButton* BTN_Copia_Marca = nullptr;
    QCheckBox* CheckBox_SoloMarcados = nullptr;
    QPushButton* BTN_Marca = nullptr;    // "Aceptar"
    QPushButton* BTN_Cancela = nullptr;  // "Cancelar"
    QCheckBox* CheckBox1 = nullptr;      // "Marcar / Desmarcar todo"
    QCheckBox* CheckBox2 = nullptr;      // "Marcar / Desmarcar incluye en detalle"
    QPushButton* BitBtn2 = nullptr;      // "Carga &Archivo CSV"
    QPushButton* btnCC = nullptr;
    QLineEdit* EdReserva = nullptr;  // "Reserva Técnica"
    QLineEdit* EdTotal = nullptr;
    std::array<QLineEdit*, 5> EdTotales{};  // EdTotal_RF ... EdTotal_OtrosFlujosAct
    QTabWidget* PageControl = nullptr;
    std::array<QTableView*, 5> Grillas{};
    QProgressBar* ProgressBar1 = nullptr;

    tsa::AssetSelection& seleccion() { return seleccion_; }
    tsa::AssetPage paginaActiva() const;

    void BTN_SeleccionarClick();
    void BTN_Copia_MarcaClick();
    void BTN_MarcaClick();
    void BTN_CancelaClick();
    void CheckBox1Click();
    void CheckBox2Click();
    void BitBtn2Click();
    // "Excel" of a position page's pop-up menu.
    void exportaExcel(tsa::AssetPage pagina);
    // Re-applies the calling context (portfolio, closing date, process).
    void FormActivate();

  protected:
    bool event(QEvent* event) override;

  private:
    void agregaPagina(tsa::AssetPage p);
    void disponeVentana();
    tsa::AssetSelectionScope alcance() const;
    bool validaParametros(bool fechaPrimero);
    void cargaPaginas(TDateTime fechaMarcas);
    void bloquea(bool shown);
    void muestraTotales();
    void reservaTecnica();
    QString proceso() const;

    tsa::SelectionParameters* parametros_ = nullptr;
    tsa::AssetSelection seleccion_;
    std::array<tsa::MarkedListModel*, 5> modelos_{};
    QString caption_;
};
