#pragma once
// TDataWindows: the data windows of the main window's Data menu, each
// created on first use and shown again while it exists, and the wiring of
// the menu entries to them. Every open window shows the project again when
// the unit system or the design method changes and when the project is
// replaced.
#include <QObject>
#include <QPointer>

namespace korvan::desk::ui {

class TDataForm;
class TDlgOptions;
class TDlgSoilLayers;
class TMainForm;
class TdlgTitle;
class TfrmDesignCharts;
class TfrmDesignLoad;
class TfrmPenetration;
class TfrmSafetyFactor;
class TfrmShaftpeneta;
class TfrmVaryLength;
class TfrmWaterDepth;

class TDataWindows : public QObject {
    Q_OBJECT
public:
    explicit TDataWindows(TMainForm& main);

    TdlgTitle* ShowTitle();
    TfrmShaftpeneta* ShowShaftProperties();
    TDlgSoilLayers* ShowSoilLayers();
    TfrmSafetyFactor* ShowSafetyFactor();
    // The shaft-length window; the design-load window closes.
    TfrmPenetration* ShowShaftLength();
    // The design-load window; the shaft-length window closes.
    TfrmDesignLoad* ShowDesignLoad();
    TfrmWaterDepth* ShowWaterTable();
    TfrmVaryLength* ShowVaryLength();
    TfrmDesignCharts* ShowDesignCharts();
    TDlgOptions* ShowOptions();
    // The modal t-z printing window.
    void ShowTZPrint();

    // The windows that exist.
    QList<TDataForm*> Open() const;

private:
    template <class T>
    T* ShowChild(QPointer<T>& slot);
    template <class T>
    T* ShowWindow(QPointer<T>& slot);
    void Reload();

    TMainForm& fMain;
    QPointer<TdlgTitle> fTitle;
    QPointer<TfrmShaftpeneta> fShaft;
    QPointer<TDlgSoilLayers> fLayers;
    QPointer<TfrmSafetyFactor> fSafety;
    QPointer<TfrmPenetration> fLength;
    QPointer<TfrmDesignLoad> fLoad;
    QPointer<TfrmWaterDepth> fWater;
    QPointer<TfrmVaryLength> fVary;
    QPointer<TfrmDesignCharts> fCharts;
    QPointer<TDlgOptions> fOptions;
};

// Creates the data windows' registry (owned by the main window) and wires
// the Data menu's entries to it. The soil-layer entry opens the layer
// window from then on.
TDataWindows* WireDataWindows(TMainForm& main);

}  // namespace korvan::desk::ui
