#pragma once

#include "stress/trials.h"

// Each prints its figures and gives the number of failed trials.
int stressByMonkey(const Plan& plan);
int stressByKills(const Plan& plan);
int stressByDamage(const Plan& plan);
int stressByDisk(const Plan& plan);
int stressByTrips(const Plan& plan);
