#pragma once
// The final verdict of the joint, decided apart from its printing and alike at every detail level: exactly one
// verdict, and the positive one only when checks were made and every one of them held.

/// The verdict printed under the result summary.
enum JOINT_VERDICT : int
{
    VERDICT_FULFILLED = 1,                ///< "Nachweis erbracht"
    VERDICT_FULFILLED_WITH_TOLERANCE = 2, ///< "Nachweis erbracht" within the accepted excess of the print options
    VERDICT_NOT_ENSURED = 3,              ///< "Tragfähigkeit nicht gewährleistet !!"
    VERDICT_NO_PROOF = 4, ///< nothing was checked: the list says that no proof was made, at every detail
};

/// What the verdict is drawn from.
struct VERDICT_FACTS
{
    bool Failed = false;            ///< a check failed or was impossible, or the results are unusable
    double Judged = 0.0;            ///< the governing utilisation (overall maximum or load-increase maximum)
    bool Checks_Made = false;       ///< a force was compared with a resistance (not only the FE bolt strains)
    double Tolerance_Percent = 0.0; ///< accepted excess of the utilisation, per cent
};

/// The verdict by the rule of the print options' tolerance (report/print_options/accepted_excess.h).
JOINT_VERDICT Judge_Joint(const VERDICT_FACTS& facts);
