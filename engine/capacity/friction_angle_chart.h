// Friction angle of sand from the SPT blow count and the effective
// overburden pressure (chart of three curves at 0, 20 and 40 psi).
#pragma once

namespace korvan {

// phi in degrees from N (blows per foot) and the effective vertical stress
// in psf. N of zero or less gives 0: without a blow count the chart says
// nothing about the angle.
double frictionAngleFromN(double n, double sigmaPsf);

}  // namespace korvan
