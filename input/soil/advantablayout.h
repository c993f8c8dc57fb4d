#pragma once
// The layouts of the "Advanced" page, one per p-y model: the model menu, the default box, the
// three parameter rows with their labels, units, ranges and formats, the depth-increment row and
// the model's notes. A layout only writes the page; its caller passes every value shown.

// A model's page: whether it has default rules (box 1016 shown) and the formats its three
// parameter rows put their values with. The rows' labels, units and ranges and the increment row
// are the model's fields (model/soilvalueranges.h), which the check before a run reads too.
struct ModelPageLayout {
    int code;
    bool hasDefaults;
    const char* formats[3];
};

// The layout of `code` as the page is rebuilt from a stored layer; nullptr for an unknown code.
const ModelPageLayout* storedModelLayout(int code);

// The ranges the rows take: a stored layer's page, or that of a model just chosen in the menu
// (PyParameterField::chosenRange).
enum class RowRanges { Stored, Chosen };

// Lays the page out (dialog 122 is selected first). With the p-y default flag 1 a model with
// defaults shows `defaults` read-only, otherwise `values`, editable; with the stiffness default
// flag 1 the increment shows 0.0 read-only, otherwise `increment`, editable. The model menu is
// put only when `menuClass` is not 0 (the class whose menu models 51 and 52 take).
void layOutModelPage(const ModelPageLayout& layout, int pyDefaultFlag, int stiffnessDefaultFlag,
                     const double (&defaults)[3], const double (&values)[3], double increment, int menuClass,
                     RowRanges ranges = RowRanges::Stored);

void ADVANTABLAYOUTMODEL21(const int& pyDefault, const double& defaultEps50, const double& defaultJ,
                           const double& eps50, const double& J);
void ADVANTABLAYOUTMODEL22(const int& pyDefault, const double& defaultEps50, const double& defaultJ,
                           const double& eps50, const double& J);
void ADVANTABLAYOUTMODEL23(const int& pyDefault, const double& defaultEps50, const double& defaultJ,
                           const double& eps50, const double& J);
void ADVANTABLAYOUTMODEL24(const int& pyDefault, const double& defaultEps50, const double& defaultJ,
                           const double& defaultKic, const double& eps50, const double& J, const double& kic);
void ADVANTABLAYOUTMODEL25(const int& pyDefault, const double& defaultEps50, const double& defaultKic,
                           const double& eps50, const double& kic);
void ADVANTABLAYOUTMODEL31(const int& pyDefault, const double& defaultKis, const double& kis);
void ADVANTABLAYOUTMODEL32(const int& pyDefault, const double& defaultKis, const double& kis);
void ADVANTABLAYOUTMODEL33();
void ADVANTABLAYOUTMODEL41(const int& pyDefault, const int& stiffnessDefault, const double& defaultEpsRm,
                           const double& defaultEm, const double& defaultRqd, const double& epsRm,
                           const double& em, const double& rqd, const double& emIncrement);
void ADVANTABLAYOUTMODEL42();
void ADVANTABLAYOUTMODEL43(const int& pyDefault, const int& stiffnessDefault, const double& defaultEm,
                           const double& defaultMi, const double& defaultGsi, const double& em,
                           const double& mi, const double& gsi, const double& emIncrement);
void ADVANTABLAYOUTMODEL44(const int& pyDefault, const int& stiffnessDefault, const double& defaultEm,
                           const double& defaultMur, const double& em, const double& mur,
                           const double& emIncrement);
void ADVANTABLAYOUTMODEL51(const int& stiffnessDefault, const int& soilClass, const double& es,
                           const double& mu, const double& esIncrement);
void ADVANTABLAYOUTMODEL52(const int& stiffnessDefault, const int& soilClass, const double& kh,
                           const double& khIncrement);
