// Sockets in weak rock, designed as a cohesive intermediate geomaterial:
// the side resistance mobilized at a movement of the socket follows from the
// fluid-concrete pressure on the socket wall, the roughness and jointing of
// the interface and the closed-form factors Omega and Gamma of a
// compressible socket in an elastic rock mass; the base from the rock mass
// modulus. The capacity walk asks for the side and base of every
// weak-rock increment; the load-settlement curve of a shaft whose tip
// stands in weak rock comes from the same model.
#pragma once

#include <vector>

#include "capacity/capacity_state.h"
#include "capacity/layer_values.h"
#include "capacity/rock_socket_state.h"
#include "common/run_context.h"

namespace korvan {

// Depth (ft) of the socket's middle below the top of the concrete beyond
// which the fluid-concrete pressure no longer grows.
inline constexpr double kWeakRockMaxSocketMiddle = 40.0;

// Design charts of the method (linear interpolation, edge values outside).
// Factor of the fluid concrete pressure by slump (in) and depth zc (ft) of
// the socket's middle below the top of the concrete.
double weakRockChartM(double slumpIn, double zc);
// Side-resistance factor of smooth sockets by sigma_n / pa and qu (psf).
double weakRockChartAlpha(double normalStressRatio, double qu);
// Ratio n of smooth sockets by Em / sigma_n and qu / pa.
double weakRockChartN(double modulusRatio, double strengthRatio);
// Em / Ei of the rock mass by RQD (%), for closed or open joints.
double weakRockModulusRatio(bool closedJoints, double rqd);
// Jointing factor of the side resistance by Em / Ei.
double weakRockJointFactor(double modulusRatio);

// Where the socket lies for an increment (or tip) at `depth` below the
// ground surface: the top of rock Tr (top of the first layer of type 6 or
// 7), the socket length Ls from the top of rock down to the depth (at least
// the socket diameter given at the bottom of the socket layer), the length
// Ld from the top of rock to the design length and the shaft length La
// above the socket.
struct WeakRockSocket {
  double topOfRock = 0.0;
  double length = 0.0;
  double toDesign = 0.0;
  double above = 0.0;
};
WeakRockSocket weakRockSocket(const std::vector<AnalysisLayer>& layers, double depth, double designLength, double scale);

// The rock and interface at one depth of a weak-rock layer.
struct WeakRockPoint {
  int interfaceCondition = 1;  // 1, 3 rough; 2, 4 smooth; 1, 2 closed joints; 3, 4 open
  double qu = 0.0;             // uniaxial compressive strength, psf
  double slumpIn = 0.0;        // concrete slump, in
  double frictionDeg = 0.0;    // interface friction angle
  double rqd = 0.0;            // percent
};

// The rock of layer `layer` with values v, writing the notes on values the
// method cannot use.
WeakRockPoint weakRockPoint(RunContext& ctx, RockSocketState& rock, int layer, const LayerValues& v);

// Counts one more evaluation of the intact-rock modulus (tsf) in the case
// and returns the case's mean so far.
double weakRockMeanModulus(RunContext& ctx, RockSocketState& rock, int layer, double modulus);

// Side resistance of the socket at a movement w (ft).
struct WeakRockSide {
  double sigmaN = 0.0;  // fluid-concrete pressure on the socket wall, psf
  double fa = 0.0;      // ultimate unit side resistance, psf
  double n = 0.0;       // fraction of fa mobilized before the interface slips
  double em = 0.0;      // modulus of the rock mass, tsf
  double omega = 0.0;
  double gamma = 0.0;
  double fs = 0.0;      // unit side resistance at the movement, psf
  bool stiffness = false;  // Em > 0: Omega and Gamma are defined
};
WeakRockSide weakRockSide(const WeakRockPoint& p, double meanModulus, Tsf shaftModulus, double diameter,
                          double socketLength, double zc, double movement);

// Unit base resistance (psf) at the movement w (ft).
double weakRockUnitBase(double qu, const WeakRockSide& side, double diameter, double socketLength,
                        double movement);

// Side and base of the weak-rock increment ending at depth z of layer
// `layer` (values v interpolated there, socket diameter ds in ft): the
// frictional stress (psf) and the base resistance of a tip at z (tons).
// Writes the applicability warnings of the socket.
struct WeakRockResistance {
  double frictionalStress = 0.0;
  double baseTons = 0.0;
};
WeakRockResistance weakRockResistance(RunContext& ctx, const CapacityState& cap, RockSocketState& rock, int layer,
                                      double z, const LayerValues& v, double ds);

}  // namespace korvan
